#pragma once
// EngineService<T>: one T per running engine, made on first use and dropped when that engine shuts
// down, so a test's fresh engine gets a fresh service (the tween manager, the physics worlds, the
// audio system). T is built as T(Engine&) and registers its frame hooks there.
//
//     TweenManager& tweens = EngineService<TweenManager>::Current();

#include <memory>

#include "platform/engine.h"

namespace platform::internal {

template <class T>
class EngineService {
 public:
  // The service of Engine::Current() (asserts when there is no engine).
  static T& Current() {
    Engine& engine = Engine::Current();
    if (!instance_ || owner_ != &engine) {
      instance_ = std::make_unique<T>(engine);
      owner_ = &engine;
      engine.AddShutdownHook([] {
        instance_.reset();
        owner_ = nullptr;
      });
    }
    return *instance_;
  }
  // The service when one exists for the current engine; nullptr otherwise (nothing is made).
  static T* CurrentOrNull() {
    Engine* engine = Engine::CurrentOrNull();
    return engine && owner_ == engine ? instance_.get() : nullptr;
  }

 private:
  inline static std::unique_ptr<T> instance_;
  inline static Engine* owner_ = nullptr;
};

}  // namespace platform::internal
