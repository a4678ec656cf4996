/*
 * Turns a list of paths into numbered actions, shown as entries under a caption. The full list is
 * kept in m_files, and a new list or a new maximum rebuilds the actions from it. Each action
 * carries its full path as data, so a click reports the path although the entry shows only the
 * file name.
 */
#include "ribbon/RibbonRecentFilePage.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "ribbon/OfficeColorScheme.h"
#include "ribbon/RibbonButton.h"
#include "ribbon/RibbonEntryList.h"

namespace Qtitan {

RibbonRecentFilePage::RibbonRecentFilePage(const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_caption(new QLabel(RibbonButton::stripMnemonic(caption), this))
    , m_entries(new RibbonEntryList(RibbonButton::ListEntry, this))
{
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_caption->setContentsMargins(8, 4, 8, 4);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(m_caption);
    column->addWidget(m_entries, 1);
    connect(m_entries, &RibbonEntryList::entryClicked, this, [this](QAction* action) {
        emit openRecentFile(action->data().toString());
    });
}

QString RibbonRecentFilePage::caption() const
{
    return m_caption->text();
}

void RibbonRecentFilePage::setMaximumEntries(int count)
{
    m_maximum = qMax(0, count);
    // Rebuilding from the stored list brings back files that a lower maximum had cut off.
    rebuild();
}

int RibbonRecentFilePage::maximumEntries() const
{
    return m_maximum;
}

QStringList RibbonRecentFilePage::entries() const
{
    QStringList out;
    for (QAction* a : m_actions)
        out.append(a->data().toString());
    return out;
}

QWidget* RibbonRecentFilePage::widgetForEntry(int index) const
{
    // The index starts at 0, so the entry numbered 1 is index 0.
    return index >= 0 && index < m_actions.size() ? m_entries->buttonForAction(m_actions.at(index)) : nullptr;
}

void RibbonRecentFilePage::updateRecentFileActions(const QStringList& files)
{
    m_files = files;
    rebuild();
}

void RibbonRecentFilePage::rebuild()
{
    QList<QAction*> old = m_actions;
    m_actions.clear();
    for (const QString& file : qAsConst(m_files)) {
        if (m_actions.size() >= m_maximum)
            break;
        // Empty paths use up neither a number nor a place: with a maximum of 2, the list "",
        // a.txt, b.txt, c.txt gives 1 for a.txt and 2 for b.txt.
        if (file.isEmpty())
            continue;
        const QString name = QFileInfo(file).fileName();
        // A path ending in a slash has no file name and is shown whole.
        QString shown = name.isEmpty() ? file : name;
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The ampersand makes the digit the entry's mnemonic. The name is filled in last, so that
        // a percent sign in it is not taken for a placeholder.
        auto* action = new QAction(QStringLiteral("&%1  %2").arg(m_actions.size() + 1).arg(shown), this);
        action->setData(file);
        action->setToolTip(file);
        m_actions.append(action);
    }
    m_entries->syncActions(m_actions);
    // The old entries may be in the middle of a click; let them go later.
    for (QAction* a : old)
        a->deleteLater();
}

void RibbonRecentFilePage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const OfficeColorScheme scheme = OfficeColorScheme::forWidget(this);
    const QRect header = m_caption->geometry();
    // The band spans the full page width; the label then paints its text over it.
    p.fillRect(QRect(0, header.top(), width(), header.height()), scheme.popupSide);
    p.setPen(scheme.groupBorder);
    p.drawLine(0, header.bottom(), width(), header.bottom());
}

} // namespace Qtitan
