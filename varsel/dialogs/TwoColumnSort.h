#pragma once

class QTableWidget;

// The sort of a result table of two columns ("Variable", "State"): a click
// on a header sorts by it, descending first, and shows the direction as an
// arrow on that header only; a new fill sorts by variable number again.
class TwoColumnSort
{
public:
    void changeSort(QTableWidget* table, int column);
    void reset(QTableWidget* table);

private:
    bool m_ascending[2] = {true, true};
};
