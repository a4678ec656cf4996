#include "NodeRegistration.h"

#include "../NodeFactrory.h"

namespace KVB {
namespace Interfaces {

void registerBatchNodes()
{
}

} // namespace Interfaces
} // namespace KVB
