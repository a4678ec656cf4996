#pragma once

#include <QSharedPointer>
#include <QString>

#include <deque>
#include <mutex>

#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"

// What a running computation tells its runner dialog, gathered on the
// computation's thread and taken by the GUI thread in one go at its own pace.
//
// The computation's nodes report from the worker thread; their records are
// theirs to change or free once the signal returns. The feed therefore copies
// each record at once (series matrices included) into a record of its own,
// owned by a shared pointer, and posts no event per report: the dialog drains
// the feed on a timer, so however often the computation reports, the GUI
// thread handles at most one batch of reports per tick.
class RunnerFeed
{
public:
    struct Item
    {
        bool isProgress = false;
        QString text;
        // Progress reports only.
        bool overwrite = false;
        int current = 0;
        int total = 0;
        // The full copy, kept for the newest report only (the bar and the
        // trace plot show the newest state; older reports give their line).
        QSharedPointer<const KVB_OrvaneDLL_CallBackFun_Data> record;
    };

    // Any thread.
    void postMessage(const QString& text);
    void postProgress(const KVB_OrvaneDLL_CallBackFun_Data& record);
    // The reports gathered since the last call, oldest first.
    std::deque<Item> take();

    // A deep copy of a progress record: its series matrices are copied too.
    static QSharedPointer<const KVB_OrvaneDLL_CallBackFun_Data> copyOf(const KVB_OrvaneDLL_CallBackFun_Data& record);

    // Reports kept at most between two drains; beyond it the oldest are
    // dropped (the message list shows no more than 101 lines anyway).
    static constexpr size_t MaxPending = 20000;

private:
    void push(Item&& item);

    std::mutex m_mutex;
    // A deque: past MaxPending each report drops the oldest, which a vector
    // did by moving every other one (a flood of messages cost the
    // computation time in proportion to the square of its length).
    std::deque<Item> m_pending;
    int m_lastProgress = -1;   // index in m_pending of the report holding a full copy
};
