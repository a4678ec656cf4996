#pragma once

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "nodes/commands/NodeCommandPretreatSmoothingWindow.h"
#include "params/PretreatPanelSupport.h"

// What the panels with a left and a right window share: the two window
// fields, coupled while "Window Size Synchronization" is checked. The
// moving-average and median-filter panels are nothing more and differ only
// in their Qt base (a widget and a dialog, as their hosts expect) and their
// command class; the Gaussian and Savitzky-Golay panels add their own fields
// and couplings (buildWindows, follow, showStoredWindows). Every panel keeps
// the same public members, which these functions fill and read.
template <class Panel, class Command>
struct WindowPanelLogic
{
    using S = PretreatPanelSupport;

    // The texts come translated in the panel's own context.
    struct Texts
    {
        QString title, sync, left, right;
    };

    // The group box with the synchronisation check box (row 0) and the two
    // window fields (row 1) of a four-column grid, which a panel with more
    // fields goes on filling.
    static QGridLayout* buildWindows(Panel* p, const Texts& texts)
    {
        p->mGroupBox = S::makeGroupBox(p, texts.title);
        QGridLayout* grid = S::fourColumnGrid(p->mGroupBox);
        p->mCheckSync = new QCheckBox(texts.sync, p->mGroupBox);
        p->mCheckSync->setChecked(true);
        auto* syncRow = new QHBoxLayout;
        syncRow->addWidget(p->mCheckSync);
        grid->addLayout(syncRow, 0, 0, 1, 4);
        p->mLabelLeftWnd = new QLabel(texts.left, p->mGroupBox);
        p->mSpinLeftWnd = new QSpinBox(p->mGroupBox);
        p->mLabelRightWnd = new QLabel(texts.right, p->mGroupBox);
        p->mSpinRightWnd = new QSpinBox(p->mGroupBox);
        grid->addWidget(p->mLabelLeftWnd, 1, 0);
        grid->addWidget(p->mSpinLeftWnd, 1, 1);
        grid->addWidget(p->mLabelRightWnd, 1, 2);
        grid->addWidget(p->mSpinRightWnd, 1, 3);
        const auto& table = Command::table();
        S::setDeclaredRange(p->mSpinLeftWnd, table, "LeftWnd");
        S::setDeclaredRange(p->mSpinRightWnd, table, "RightWnd");
        return grid;
    }

    static void build(Panel* p, const Texts& texts)
    {
        buildWindows(p, texts);
        show(p);
    }

    // Command to widgets.
    static void show(Panel* p)
    {
        auto* cmd = qobject_cast<Command*>(p->mCommandNode);
        if (!cmd)
            return;
        S::setQuietly(p->mSpinLeftWnd, cmd->getLeftWnd());
        S::setQuietly(p->mSpinRightWnd, cmd->getRightWnd());
    }

    // Widgets to command, once; the widgets then show what the command holds.
    static bool write(Panel* p)
    {
        auto* cmd = qobject_cast<Command*>(p->mCommandNode);
        if (!cmd)
            return false;
        const bool taken = cmd->setParm(p->mSpinLeftWnd->value(), p->mSpinRightWnd->value());
        show(p);
        return taken;
    }

    // The box that changed gives its size to the other while synchronised.
    static void follow(Panel* p, QObject* changed)
    {
        if (!p->mCheckSync->isChecked())
            return;
        if (changed == p->mSpinLeftWnd)
            S::setQuietly(p->mSpinRightWnd, p->mSpinLeftWnd->value());
        else if (changed == p->mSpinRightWnd)
            S::setQuietly(p->mSpinLeftWnd, p->mSpinRightWnd->value());
    }

    // Checking the synchronisation gives the left size to the right window;
    // false when it was unchecked or the sizes already agreed.
    static bool takeLeftOnCheck(Panel* p)
    {
        if (!p->mCheckSync->isChecked() || p->mSpinRightWnd->value() == p->mSpinLeftWnd->value())
            return false;
        S::setQuietly(p->mSpinRightWnd, p->mSpinLeftWnd->value());
        return true;
    }

    // takeLeftOnCheck and the write; true when that changed something to announce.
    static bool syncOnCheck(Panel* p)
    {
        if (!takeLeftOnCheck(p))
            return false;
        return write(p) || !p->mCommandNode;
    }

    // An edit of a window box: true when it is to be announced.
    static bool edited(Panel* p, QObject* changed)
    {
        follow(p, changed);
        return write(p) || !p->mCommandNode;
    }

    // The stored defaults into the widgets and the command; false without a record.
    static bool defaults(Panel* p)
    {
        auto* rec = Command::defaultRecord();
        if (!rec)
            return false;
        showStoredWindows(p, rec->getLeftWnd(), rec->getRightWnd());
        write(p);
        return true;
    }

    // Stored window sizes into the boxes. Synchronised windows cannot
    // differ: the stored right size wins, as the left one is set first and
    // the right one follows.
    static void showStoredWindows(Panel* p, int left, int right)
    {
        S::setQuietly(p->mSpinLeftWnd, p->mCheckSync->isChecked() ? right : left);
        S::setQuietly(p->mSpinRightWnd, right);
    }
};
