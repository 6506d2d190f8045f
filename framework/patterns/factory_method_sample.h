// Tolm factory-method sample: two creators that each make their own product; MainApp prints what
// was made and waits for one character.
#pragma once

#include <istream>
#include <memory>
#include <ostream>

namespace Tolm {

class Product {
public:
    virtual ~Product() = default;
};
class ConcreteProductA : public Product {};
class ConcreteProductB : public Product {};

class Creator {
public:
    virtual ~Creator() = default;
    virtual std::unique_ptr<Product> FactoryMethod() = 0;
};
class ConcreteCreatorA : public Creator {
public:
    std::unique_ptr<Product> FactoryMethod() override { return std::make_unique<ConcreteProductA>(); }
};
class ConcreteCreatorB : public Creator {
public:
    std::unique_ptr<Product> FactoryMethod() override { return std::make_unique<ConcreteProductB>(); }
};

class MainApp {
public:
    // Prints "Created ConcreteProductA" and "Created ConcreteProductB", then reads one character
    // (the end of input ends it too).
    static void Run(std::istream& in, std::ostream& out);
};

}  // namespace Tolm
