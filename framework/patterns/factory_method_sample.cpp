/*
 * Runs each creator through the base interface, so the loop never names a concrete product.
 */
#include "framework/patterns/factory_method_sample.h"

#include <vector>

#include "platform/type_name.h"

namespace Tolm {

void MainApp::Run(std::istream& in, std::ostream& out) {
    std::vector<std::unique_ptr<Creator>> creators;
    creators.push_back(std::make_unique<ConcreteCreatorA>());
    creators.push_back(std::make_unique<ConcreteCreatorB>());
    for (const auto& creator : creators) {
        const std::unique_ptr<Product> product = creator->FactoryMethod();
        // Product has a virtual destructor, so typeid on the dereferenced pointer reports the
        // concrete class, not Product.
        out << "Created " << platform::ShortTypeName(typeid(*product)) << "\n";
    }
    in.get();
}

}  // namespace Tolm
