/*
 * Turns error codes into string literals that callers must not free; a value outside the enum
 * gives "unknown".
 */
#include "platform/result.h"

namespace platform {

const char* ToString(ErrorCode code) {
  switch (code) {
    case ErrorCode::NotFound: return "not found";
    case ErrorCode::InvalidPath: return "invalid path";
    case ErrorCode::Io: return "i/o";
    case ErrorCode::Parse: return "parse";
  }
  return "unknown";
}

}  // namespace platform
