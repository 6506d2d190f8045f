#pragma once
// RemoteParam: one row of the remote defaults asset: a remote key, the type its value is read
// as and the value as text ("15", "2.5", "true", or any text for String).

#include <string>

#include "services/remote/sdk_remote_param_type.h"

struct RemoteParam {
    std::string key;
    SdkRemoteParamType type = SdkRemoteParamType::String;
    std::string value;

    bool operator==(const RemoteParam&) const = default;
};
