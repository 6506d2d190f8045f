// DIContainer: a process-wide table of factories by type, and Inject, which fills an object's
// fields by their declared type. Inject (the marker type below) marks fields for readers; the
// container fills fields by type alone.
//
//   DIContainer::Bind<IScoreRule, TournamentScoreRule>();      // a new TournamentScoreRule per call
//   DIContainer::BindAndProvide<Clock>([] { return sharedClock; });
//   std::shared_ptr<IScoreRule> rule = DIContainer::Resolve<IScoreRule>();
//
//   class ResultScreen {
//   public:
//       void DeclareFields(DIContainer::Fields& fields) { fields(rule_); fields(clock_); }
//   private:
//       [[maybe_unused]] Inject marker_;
//       std::shared_ptr<IScoreRule> rule_;
//       std::shared_ptr<Clock> clock_;
//   };
//   DIContainer::Inject(screen);      // each declared field whose type is bound gets a new value
//
// C++ has no field reflection, so a class that takes injection lists its own fields in
// DeclareFields (public or not; a base class's private fields are its own business and are left
// out unless the base lists them through a call the class makes). Fields are shared pointers.
// Bind and BindAndProvide replace an earlier binding of the same type. Resolve of a type without
// a binding throws std::logic_error naming the type. The table lives for the whole run.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "platform/component.h"
#include "platform/type_name.h"

namespace Tolm::internal {
class EngineScopedReset;
}

// Marks a field as meant for injection; not consulted by DIContainer.
class Inject {};

class DIContainer : public platform::Component {
public:
    using Factory = std::function<std::shared_ptr<void>()>;

    // What Inject hands to a target's DeclareFields: each field passed to it is filled when its
    // type has a binding.
    class Fields {
    public:
        template <class T>
        void operator()(std::shared_ptr<T>& field) const {
            auto found = bindings.find(typeid(T));
            if (found != bindings.end()) field = std::static_pointer_cast<T>(found->second());
        }
    };

    // Under TInterface: a factory making a new TImplementation at each call.
    template <class TInterface, class TImplementation>
    static void Bind() {
        static_assert(std::is_base_of_v<TInterface, TImplementation> || std::is_same_v<TInterface, TImplementation>,
                      "DIContainer::Bind: TImplementation must derive from TInterface");
        static_assert(std::is_default_constructible_v<TImplementation>,
                      "DIContainer::Bind: TImplementation needs a parameterless constructor");
        Store(typeid(TInterface), [] {
            std::shared_ptr<TInterface> made = std::make_shared<TImplementation>();
            return std::shared_ptr<void>(made, made.get());
        });
    }

    // Under TInterface: `provider` itself.
    template <class TInterface>
    static void BindAndProvide(std::function<std::shared_ptr<TInterface>()> provider) {
        if (!provider) throw std::invalid_argument("DIContainer::BindAndProvide: the provider is missing");
        Store(typeid(TInterface), [provider = std::move(provider)] {
            std::shared_ptr<TInterface> made = provider();
            return std::shared_ptr<void>(made, made.get());
        });
    }

    // The result of the factory stored under TInterface.
    template <class TInterface>
    static std::shared_ptr<TInterface> Resolve() {
        auto found = bindings.find(typeid(TInterface));
        if (found == bindings.end())
            throw std::logic_error("DIContainer: no binding for " + platform::FullTypeName(typeid(TInterface)));
        return std::static_pointer_cast<TInterface>(found->second());
    }

    // Fills the fields the target declares (see above); other fields are left alone.
    template <class T>
        requires requires(T& target, Fields& fields) { target.DeclareFields(fields); }
    static void Inject(T& target) {
        Fields fields;
        target.DeclareFields(fields);
    }

    static inline std::unordered_map<std::type_index, Factory> bindings;

private:
    static void Store(std::type_index type, Factory factory);
    static Tolm::internal::EngineScopedReset& TableReset();
};
