#pragma once
// One line of a registration function: the window class a result node of
// that type code opens as, made without a Plot page.

#include "base/WindowFactory.h"

template <class Window>
void addResultWindow(WindowFactory& factory, int code)
{
    factory.add(code, [](KVB::Interfaces::NodeBase* node) -> MdiChild* { return new Window(nullptr, node); });
}
