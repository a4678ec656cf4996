#include "NodeRegistration.h"

#include "../NodeFactrory.h"

namespace KVB {
namespace Interfaces {

void registerMatrixNodes()
{
}

} // namespace Interfaces
} // namespace KVB
