// A DLL that reads a document, whose values lie in the arena's blocks of this module.

#include "core/text/String.h"
#include "data/json/CJsonParser.h"

extern "C" __declspec(dllexport) bool readDocument()
{
    using namespace orlo;
    return newObject<CJsonParser>()->parse(String(R"([{"name":"a","id":1},{"name":"b","id":2}])")) != nullptr;
}
