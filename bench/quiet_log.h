// QuietLog: while it lives, log lines are formatted as in the program but not printed, so a
// benchmark's own output stays readable; the sink before it comes back afterwards.
#pragma once

#include <string_view>

#include "platform/log.h"

namespace bench {

class QuietLog final : public platform::LogSink {
public:
    QuietLog() : previous_(platform::Log::SetSink(this)) {}
    ~QuietLog() override { platform::Log::SetSink(previous_); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
    void Write(platform::LogLevel, std::string_view) override {}

private:
    platform::LogSink* previous_;
};

}  // namespace bench
