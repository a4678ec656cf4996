/*
 * Hands out the one language setting the process shares, made on first use.
 */
#include "algorithms/OrvaneDllLanguage.h"

namespace KVB {

OrvaneDllLanguage* OrvaneDllLanguage::Instance()
{
    static OrvaneDllLanguage instance;
    return &instance;
}

} // namespace KVB
