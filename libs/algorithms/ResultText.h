#pragma once

#include <QString>

namespace KVB {

// "The computation was cancelled.", in the language of the interface: what
// every computation says when the control record's cancel flag stopped it.
QString cancelledMessage();

} // namespace KVB
