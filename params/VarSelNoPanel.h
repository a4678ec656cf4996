#pragma once

#include <QObject>

#include <functional>

// The family of the dialogs that consist of the frame alone.
class VarSelNoPanel
{
protected:
    QWidget* buildPanel() { return nullptr; }
    template <class S>
    void loadFrom(const S*)
    {
    }
    template <class C>
    void writeTo(C*)
    {
    }
    void connectMethod(QObject*, const std::function<void()>&) {}
};
