/*
 * Queues text lines and progress reports under a mutex until take hands over the whole queue at
 * once. A progress record is copied before the lock is taken, so the poster may go on using its
 * own. The queue is bounded and loses its oldest items first.
 */
#include "batch/RunnerFeed.h"


QSharedPointer<const KVB_OrvaneDLL_CallBackFun_Data> RunnerFeed::copyOf(const KVB_OrvaneDLL_CallBackFun_Data& record)
{
    auto copy = QSharedPointer<KVB_OrvaneDLL_CallBackFun_Data>::create();
    copy->totalSteps = record.totalSteps;
    copy->currentStep = record.currentStep;
    copy->overwriteLastLine = record.overwriteLastLine;
    copy->message = record.message;
    // The entries are shared pointers, so copying the pointer would leave the matrix shared with
    // the poster; null entries stay null.
    for (const auto& entry : record.series)
        copy->series[entry.first] = entry.second ? std::make_shared<arma::mat>(*entry.second) : nullptr;
    return copy;
}

void RunnerFeed::postMessage(const QString& text)
{
    Item item;
    item.text = text;
    push(std::move(item));
}

void RunnerFeed::postProgress(const KVB_OrvaneDLL_CallBackFun_Data& record)
{
    Item item;
    item.isProgress = true;
    item.text = QString::fromStdString(record.message);
    item.overwrite = record.overwriteLastLine;
    item.current = record.currentStep;
    item.total = record.totalSteps;
    item.record = copyOf(record);
    push(std::move(item));
}

void RunnerFeed::push(Item&& item)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (item.isProgress) {
        // Only the newest report keeps its series; the older ones need no
        // more than their line.
        if (m_lastProgress >= 0)
            m_pending[size_t(m_lastProgress)].record.reset();
        m_lastProgress = int(m_pending.size());
    }
    m_pending.push_back(std::move(item));
    while (m_pending.size() > MaxPending) {
        m_pending.pop_front();
        // Dropping the front shifts the indexes by one: 3 becomes 2, while 0 was the dropped item
        // itself and becomes -1.
        m_lastProgress = m_lastProgress >= 1 ? m_lastProgress - 1 : -1;
    }
}

std::deque<RunnerFeed::Item> RunnerFeed::take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::deque<Item> items;
    items.swap(m_pending);
    m_lastProgress = -1;
    return items;
}
