/*
 * Builds the custom plot dialog and keeps its list of item widgets. m_internalPlot says which of
 * the two item vectors is in use; the radio buttons change it through switchKind, which throws
 * away the items of the other kind. Adding, removing and switching all keep the fixed height of
 * m_content equal to a base plus the heights of the items, because the scroll area scrolls by that
 * height. OK lets each item of the current kind write itself into the node, and both OK and Cancel
 * end in the same signal.
 */
#include "plot2d/dialogs/CustomerPlotWidget.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "nodes/plot/SuperNodeMatrixSubSetPlotExternal.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotInternal.h"
#include "plot2d/dialogs/ExternalItemWidget.h"
#include "plot2d/dialogs/InternalItemWidget.h"

using namespace KVB::Interfaces;

namespace {
// Height of the content without items; each item adds its own fixed height. Two external items of
// 150 give 50 + 150 + 150 = 350.
constexpr int ContentBaseHeight = 50;
}

CustomerPlotWidget::CustomerPlotWidget(QAbstractItemModel* treeModel, SuperNodeMatrixSubSetPlotExternal* externalNode,
                                       SuperNodeMatrixSubSetPlotInternal* internalNode)
    : m_treeModel(treeModel), m_externalNode(externalNode), m_internalNode(internalNode)
{
    m_treeView = new QTreeView;
    // The model has to be set before the first item is created: setModel gives the view its
    // selection model, and the item connects to that in its constructor.
    m_treeView->setModel(m_treeModel);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (m_treeModel && m_treeModel->rowCount() > 0) {
        const QModelIndex first = m_treeModel->index(0, 0);
        // With a current node from the start, the first item can work out the state of its Add
        // button when it is constructed.
        m_treeView->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
    }

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_addButton = new QPushButton(tr("Add"));
    m_internalRadio = new QRadioButton(tr("Internal Plot"));
    m_internalRadio->setCheckable(true);
    m_internalRadio->setChecked(false);
    m_externalRadio = new QRadioButton(tr("External Plot"));
    m_externalRadio->setCheckable(true);
    m_externalRadio->setChecked(true);
    m_scrollArea = new QScrollArea;
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_content = new QWidget;
    // A fixed height sets minimum and maximum alike, so maximumHeight() later reads back the
    // running total that the add and remove steps adjust.
    m_content->setFixedHeight(ContentBaseHeight);
    m_contentLayout = new QVBoxLayout(m_content);
    m_scrollArea->setWidget(m_content);
    m_scrollArea->setWidgetResizable(true);
    m_internalPlot = false;
    // Opens the dialog with one blank external item, matching the radio button ticked above. It
    // needs the tree, m_content and m_contentLayout to exist already.
    slot_addCurveBtn();

    auto* splitter = new QSplitter;
    auto* right = new QWidget;
    splitter->addWidget(m_treeView);
    splitter->addWidget(right);
    // Stretch 0 against 5 gives extra width to the right side when the dialog grows, while the
    // tree keeps its width.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 5);
    splitter->setSizes({40, 580});
    splitter->setChildrenCollapsible(false);
    auto* rightGrid = new QGridLayout(right);
    auto* kindBox = new QGroupBox(tr("Internal/External Plot Selection"));
    auto* kindGrid = new QGridLayout(kindBox);
    kindGrid->addWidget(m_internalRadio, 0, 0);
    kindGrid->addWidget(m_externalRadio, 0, 1);
    kindGrid->addWidget(m_addButton, 0, 2);
    rightGrid->addWidget(kindBox, 0, 0);
    rightGrid->addWidget(m_scrollArea, 1, 0);
    rightGrid->addWidget(m_buttonBox, 2, 0);
    auto* main = new QHBoxLayout(this);
    main->addWidget(splitter);

    // Connected only after the initial radio states are set; otherwise setChecked(true) would have
    // run switchKind before the content widget existed.
    connect(m_addButton, &QPushButton::clicked, this, &CustomerPlotWidget::slot_addCurveBtn);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &CustomerPlotWidget::okClicked);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &CustomerPlotWidget::cancelClicked);
    connect(m_internalRadio, &QRadioButton::toggled, this, &CustomerPlotWidget::slot_internalRadio);
    connect(m_externalRadio, &QRadioButton::toggled, this, &CustomerPlotWidget::slot_externalRadio);

    setWindowTitle(tr("Custom Plot"));
    resize(680, height());
    setSizeGripEnabled(true);
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

// Tries Plot_1, Plot_2 and so on until a name is free. Names stay in m_itemNames until switchKind
// clears them, so after Plot_1 and Plot_2 the next is Plot_3 even if one of those items was
// removed.
QString CustomerPlotWidget::nextItemName()
{
    for (int i = 1;; ++i) {
        const QString name = QStringLiteral("Plot_%1").arg(i);
        if (!m_itemNames.contains(name))
            return name;
    }
}

void CustomerPlotWidget::slot_addCurveBtn()
{
    QGroupBox* box = nullptr;
    QLineEdit* nameEdit = nullptr;
    if (m_internalPlot) {
        auto* item = new InternalItemWidget(m_treeView, m_internalNode, m_content);
        m_internalItems.append(item);
        box = item;
        nameEdit = item->nameEdit();
    } else {
        auto* item = new ExternalItemWidget(m_treeView, m_externalNode, m_content);
        m_externalItems.append(item);
        box = item;
        nameEdit = item->nameEdit();
    }
    const QString name = nameEdit->text() + nextItemName();
    m_itemNames.append(name);
    nameEdit->setText(name);
    // The item's constructor has already ticked the box, so this connection reports later changes
    // only and not the initial tick.
    connect(box, &QGroupBox::toggled, this, &CustomerPlotWidget::slot_deleteCurveBtn);
    m_content->setFixedHeight(m_content->maximumHeight() + box->maximumHeight());
    m_contentLayout->addWidget(box);
}

void CustomerPlotWidget::slot_deleteCurveBtn()
{
    // One slot serves the boxes of all items, so the sender tells which was unticked. A call
    // without a sender, or a box that is ticked, changes nothing.
    auto* box = qobject_cast<QGroupBox*>(sender());
    if (!box || box->isChecked())
        return;
    // Success of removeOne also tells the kind of the box. A box found in neither vector is left
    // alone, so its height cannot be subtracted twice.
    const bool external = m_externalItems.removeOne(static_cast<ExternalItemWidget*>(box));
    const bool internal = !external && m_internalItems.removeOne(static_cast<InternalItemWidget*>(box));
    if (!external && !internal)
        return;
    m_content->setFixedHeight(m_content->maximumHeight() - box->maximumHeight());
    // The box is still inside its own click: it goes once that is over.
    box->hide();
    box->setParent(nullptr);
    box->deleteLater();
    // A widget can have only one layout, so the old one must go before its successor is built.
    // Deleting a layout leaves its widgets alive, since they belong to m_content; the remaining
    // items are then added again in vector order.
    delete m_contentLayout;
    m_contentLayout = new QVBoxLayout(m_content);
    if (m_internalPlot)
        for (InternalItemWidget* item : qAsConst(m_internalItems))
            m_contentLayout->addWidget(item);
    else
        for (ExternalItemWidget* item : qAsConst(m_externalItems))
            m_contentLayout->addWidget(item);
}

// Removes the items of the kind being left and starts the new kind with one item. From two
// external items the height goes 350, 200, 50 and then 250 with the new internal item. The items
// can be deleted at once because the call comes from a radio button, not from one of them.
void CustomerPlotWidget::switchKind(bool internal)
{
    // Set first, since slot_addCurveBtn at the end picks the item type by it.
    m_internalPlot = internal;
    if (internal) {
        for (ExternalItemWidget* item : qAsConst(m_externalItems)) {
            m_content->setFixedHeight(m_content->maximumHeight() - item->maximumHeight());
            delete item;
        }
        m_externalItems.clear();
    } else {
        for (InternalItemWidget* item : qAsConst(m_internalItems)) {
            m_content->setFixedHeight(m_content->maximumHeight() - item->maximumHeight());
            delete item;
        }
        m_internalItems.clear();
    }
    // Numbering starts again at Plot_1 for the new kind.
    m_itemNames.clear();
    slot_addCurveBtn();
}

void CustomerPlotWidget::slot_internalRadio()
{
    // A change of kind toggles both radio buttons. Only the one now ticked acts, so the switch
    // runs once.
    if (m_internalRadio->isChecked())
        switchKind(true);
}

void CustomerPlotWidget::slot_externalRadio()
{
    if (m_externalRadio->isChecked())
        switchKind(false);
}

void CustomerPlotWidget::okClicked()
{
    bool any = false;
    if (m_internalPlot) {
        // applyToNode stands left of the || so that it runs for each item; the other way round,
        // the first success would skip the rest.
        for (InternalItemWidget* item : qAsConst(m_internalItems))
            any = item->applyToNode() || any;
    } else {
        for (ExternalItemWidget* item : qAsConst(m_externalItems))
            any = item->applyToNode() || any;
    }
    emit signal_deleteCustomerPlotWidget(any);
}

// Sends the same value as an OK on which no item could be written, so the receiver cannot tell the
// two apart.
void CustomerPlotWidget::cancelClicked()
{
    emit signal_deleteCustomerPlotWidget(false);
}
