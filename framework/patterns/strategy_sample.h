// Tolm strategy sample: a context that runs whichever algorithm it was given; MainApp runs A, B
// and C in turn, each printing its own line.
#pragma once

#include <memory>
#include <ostream>

namespace Tolm {

class Strategy {
public:
    // Virtual because Context deletes its strategy through a Strategy pointer.
    virtual ~Strategy() = default;
    virtual void AlgorithmInterface(std::ostream& out) = 0;

    // Only declared here: a class deriving from Strategy needs it complete, so the definitions
    // follow its closing brace.
    class ConcreteStrategyA;
    class ConcreteStrategyB;
    class ConcreteStrategyC;
    class Context;
    class MainApp;
};

class Strategy::ConcreteStrategyA : public Strategy {
public:
    void AlgorithmInterface(std::ostream& out) override { out << "ConcreteStrategyA.AlgorithmInterface()\n"; }
};
class Strategy::ConcreteStrategyB : public Strategy {
public:
    void AlgorithmInterface(std::ostream& out) override { out << "ConcreteStrategyB.AlgorithmInterface()\n"; }
};
class Strategy::ConcreteStrategyC : public Strategy {
public:
    void AlgorithmInterface(std::ostream& out) override { out << "ConcreteStrategyC.AlgorithmInterface()\n"; }
};

class Strategy::Context {
public:
    // Takes over ownership; the strategy then lives exactly as long as this context. The pointer
    // must not be null, since ContextInterface dereferences it without a test.
    explicit Context(std::unique_ptr<Strategy> strategy) : _strategy(std::move(strategy)) {}
    void ContextInterface(std::ostream& out) { _strategy->AlgorithmInterface(out); }

private:
    std::unique_ptr<Strategy> _strategy;
};

class Strategy::MainApp {
public:
    static void Main(std::ostream& out) {
        // Each context is a temporary, destroyed with its strategy at the end of its statement, so
        // the three runs share nothing but the stream.
        Context(std::make_unique<ConcreteStrategyA>()).ContextInterface(out);
        Context(std::make_unique<ConcreteStrategyB>()).ContextInterface(out);
        Context(std::make_unique<ConcreteStrategyC>()).ContextInterface(out);
    }
};

}  // namespace Tolm
