#pragma once

#include <QString>

#include <exception>

namespace KVB {

// "The computation was cancelled.", in the language of the interface: what
// every computation says when the control record's cancel flag stopped it.
QString cancelledMessage();

// What a computation says when a numerical library it called threw (an
// index out of range, a decomposition that gave up): that library's text
// names its own internals and tells a user nothing, so it goes to the log
// file, and the user reads that the data and settings could not be
// computed. The checks before a computation say what a method needs; this
// is for what they did not foresee.
QString computationFailedMessage(const std::exception& e);

} // namespace KVB
