/*
 * Creates the widgets of a variable-selection frame, stores them in the frame's members and
 * connects their signals to the frame's methods. One tab holds the parameters, the forced
 * variables and the results, the other the cross-validation settings and the sample table. The
 * build runs in a fixed order: widgets first, then the switchable result area, then the disabled
 * starting state, and the connections last. The result area can be laid out again later, with or
 * without the plot and the threshold, because that step takes its widgets out of their cells
 * before placing them.
 */
#include "varsel/frame/VarSelectFrameBuilder.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include <algorithm>

#include "qwtext/QwtPlotZoomerEx.h"
#include "varsel/frame/VarSelectFrameCore.h"
#include "varsel/frame/VarSelectResultPlot.h"

// Widgets start as children of the frame widget, and the layouts move them under their group box
// or page when they are added. A pane frame differs in three ways here: the label of the LV count,
// four decimals for the threshold, and no use of the panel argument.
void VarSelectFrameBuilder::build(QWidget* panel)
{
    VarSelectFrameCore* f = &m_frame;
    QWidget* self = f->frameWidget();
    const bool pane = f->isPaneFrame();

    f->tabWidget = new QTabWidget(self);
    auto* firstPage = new QWidget;
    auto* firstGrid = new QGridLayout(firstPage);

    f->paraGroupBox = new QGroupBox(self);
    f->paraGridLayout = new QGridLayout(f->paraGroupBox);
    f->maxPCLabel = new QLabel(pane ? tr("Number of LVs") : tr("Maximum Number of LVs"), self);
    f->maxPCSpinBox = new QSpinBox(self);
    f->centerLabel = new QLabel(tr("Centering Methods"), self);
    f->centerComboBox = new QComboBox(self);
    f->centerComboBox->addItems({tr("None"), tr("Mean"), tr("Median"), tr("Min")});
    f->scaleLabel = new QLabel(tr("Scaling Methods"), self);
    f->scaleComboBox = new QComboBox(self);
    f->scaleComboBox->addItems({tr("None"), tr("Standard Deviation"), tr("Square Standard Deviation"),
                             tr("Interquartile Range(IQR)")});
    // The panel fills row 0 across all four columns. The LV, centering and scaling widgets made
    // above get a parent in this function but no cell in this grid.
    if (!pane && panel)
        f->paraGridLayout->addWidget(panel, 0, 0, 1, 4);
    f->paraGridLayout->setColumnStretch(1, 1);
    f->paraGridLayout->setColumnStretch(3, 1);
    f->paraGridLayout->setColumnMinimumWidth(0, 110);
    f->paraGridLayout->setColumnMinimumWidth(2, 110);

    f->computeBtn = new QPushButton(QIcon(QStringLiteral(":/res/compute_Btn.png")), tr("Run"), self);

    f->fixedParaGroupBox = new QGroupBox(self);
    f->fixedGridLayout = new QGridLayout(f->fixedParaGroupBox);
    auto* forcedGrid = new QGridLayout;
    f->includeLineEdit = new QLineEdit(self);
    f->excludeLineEdit = new QLineEdit(self);
    f->includeSelectBtn = new QPushButton(QIcon(QStringLiteral(":/res/include_Btn.png")), tr("Select..."), self);
    f->excludeSelectBtn = new QPushButton(QIcon(QStringLiteral(":/res/exclude_Btn.png")), tr("Select..."), self);
    forcedGrid->addWidget(new QLabel(tr("Included Variables by Force"), self), 0, 0);
    forcedGrid->addWidget(f->includeLineEdit, 0, 1, 1, 2);
    forcedGrid->addWidget(f->includeSelectBtn, 0, 3);
    forcedGrid->addWidget(new QLabel(tr("Excluded Variables by Force"), self), 1, 0);
    forcedGrid->addWidget(f->excludeLineEdit, 1, 1, 1, 2);
    forcedGrid->addWidget(f->excludeSelectBtn, 1, 3);
    forcedGrid->setColumnStretch(1, 1);
    forcedGrid->setColumnMinimumWidth(0, 110);
    // The forced lists have their own nested grid in row 0, which leaves row 1 free for the
    // threshold and the maximum count that layoutResultArea places.
    f->fixedGridLayout->addLayout(forcedGrid, 0, 0, 1, 4);
    f->thresholdLabel = new QLabel(tr("Threshold"), self);
    f->thresholdSpinBox = new QDoubleSpinBox(self);
    // QDoubleSpinBox rounds its value to the decimals in force, two by default, so this has to
    // precede setting any finer threshold.
    if (pane)
        f->thresholdSpinBox->setDecimals(4);
    f->maxVarNumLabel = new QLabel(tr("Maximum Number of Variables"), self);
    f->maxVarNumSpinBox = new QSpinBox(self);
    f->fixedGridLayout->setColumnMinimumWidth(0, 110);
    f->fixedGridLayout->setColumnMinimumWidth(2, 110);
    f->fixedGridLayout->setColumnStretch(1, 1);
    f->fixedGridLayout->setColumnStretch(3, 1);

    f->resultGroupBox = new QGroupBox(tr("Results"), self);
    f->resultGridLayout = new QGridLayout(f->resultGroupBox);
    f->resultSplitter = new QSplitter(Qt::Horizontal, self);
    f->resultSplitter->setChildrenCollapsible(false);

    f->resultPlot = new QwtPlot(self);
    auto* canvas = new QwtPlotCanvas;
    canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
    canvas->setLineWidth(1);
    canvas->setPalette(QPalette(Qt::white));
    // The canvas has to be in the plot before the zoomer, panner and magnifier are made on it,
    // since Qwt's canvas helpers find their plot through the canvas's parent.
    f->resultPlot->setCanvas(canvas);
    f->resultPlot->setMinimumSize(160, 80);
    // Covers the four axes of the plot. With no margin and no backbone, each scale sits directly
    // against the canvas, whose box frame serves as the axis line.
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (QwtScaleWidget* w = f->resultPlot->axisWidget(axis))
            w->setMargin(0);
        if (QwtScaleDraw* d = f->resultPlot->axisScaleDraw(axis))
            d->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    }
    f->resultPlot->setAxisTitle(QwtPlot::xBottom, QStringLiteral("Variable No."));
    f->resultPlot->setAxisTitle(QwtPlot::yLeft, QStringLiteral("Index Value"));
    f->m_resultPlot.setZoomer(new QwtPlotZoomerEx(canvas, true));
    auto* panner = new QwtPlotPanner(canvas);
    // The panner reacts only to a left drag with Ctrl held, so it leaves plain left drags to other
    // handlers on the canvas.
    panner->setMouseButton(Qt::LeftButton, Qt::ControlModifier);
    auto* magnifier = new QwtPlotMagnifier(canvas);
    // Turns off magnifying by mouse drag; the wheel and the keys still work.
    magnifier->setMouseButton(Qt::NoButton);
    // An explicit hide outlasts being added to a splitter, and layoutResultArea does not show the
    // plot either, so it stays hidden until some caller shows it.
    f->resultPlot->hide();

    f->resultTable = new QTableWidget(0, 3, self);
    f->resultTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QStringList heads = {tr("Variable"), tr("Value"), tr("State")};
    for (int c = 0; c < 3; ++c) {
        auto* head = new QTableWidgetItem(heads.at(c));
        head->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        f->resultTable->setHorizontalHeaderItem(c, head);
    }
    f->resultTable->horizontalHeaderItem(0)->setIcon(QIcon(QStringLiteral(":/res/up.png")));
    f->resultTable->setColumnWidth(0, 80);
    f->resultTable->horizontalHeader()->setStretchLastSection(true);
    f->resultTable->verticalHeader()->setDefaultSectionSize(25);

    f->resultSplitter->addWidget(f->resultPlot);
    f->resultSplitter->addWidget(f->resultTable);
    // QSplitter treats these sizes as proportions of the width it really has. The stretch factors
    // then send extra width to the plot, while the table keeps its own.
    f->resultSplitter->setSizes({400, 350});
    f->resultSplitter->setStretchFactor(0, 1);
    f->resultSplitter->setStretchFactor(1, 0);
    f->resultGridLayout->addWidget(f->resultSplitter, 0, 0);

    firstGrid->addWidget(f->paraGroupBox, 0, 0);
    firstGrid->addWidget(f->computeBtn, 1, 0);
    firstGrid->addWidget(f->fixedParaGroupBox, 2, 0);
    firstGrid->addWidget(f->resultGroupBox, 3, 0);
    // Only the result row stretches, so added height goes to the plot and the table rather than to
    // the parameter boxes.
    firstGrid->setRowStretch(3, 1);
    f->tabWidget->addTab(firstPage, tr("Parameters Setting and Running Results"));

    // The cross-validation page.
    f->cvPage = new QWidget;
    auto* cvBox = new QHBoxLayout(f->cvPage);
    auto* cvGroup = new QGroupBox(self);
    cvBox->addWidget(cvGroup);
    auto* cvGrid = new QGridLayout(cvGroup);
    auto* kindGrid = new QGridLayout;
    f->cvTypeComboBox = new QComboBox(self);
    // The order of the entries matters: VarSelectCrossValidation documents kind codes 1 to 4 as
    // selecting their own entry and anything else as leave-one-out, which is index 0.
    f->cvTypeComboBox->addItems({tr("Leave-one-out(LOO)"), tr("Random"), tr("Systematic Selection(Mode 112233)"),
                              tr("Systematic Selection(Mode 123123)"), tr("Custom")});
    // Never narrower than its longest entry.
    f->cvTypeComboBox->setMinimumWidth(std::max(80, f->cvTypeComboBox->sizeHint().width()));
    f->segNumSpinBox = new QSpinBox(self);
    f->segNumSpinBox->setMinimumWidth(80);
    f->samplesPerSegSpinBox = new QSpinBox(self);
    kindGrid->addWidget(new QLabel(tr("Cross-validation Methods"), self), 0, 0);
    kindGrid->addWidget(f->cvTypeComboBox, 0, 1, 1, 3);
    kindGrid->addWidget(new QLabel(tr("Number of Segments"), self), 1, 0);
    kindGrid->addWidget(f->segNumSpinBox, 1, 1);
    kindGrid->addWidget(new QLabel(tr("Number of Samples in each Segment"), self), 1, 2);
    kindGrid->addWidget(f->samplesPerSegSpinBox, 1, 3);
    kindGrid->setColumnStretch(1, 1);
    kindGrid->setColumnStretch(3, 1);
    f->sampleTable = new QTableWidget(0, 3, self);
    // Rows are selected whole and one at a time because the line edit below the table edits the
    // samples of a single current segment.
    f->sampleTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    f->sampleTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are not edited in place; changes to the sample list go through segmentLineEdit.
    f->sampleTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QStringList sampleHeads = {tr("Number of Segment"), tr("Number of Samples"), tr("Sample No.")};
    for (int c = 0; c < 3; ++c) {
        auto* head = new QTableWidgetItem(sampleHeads.at(c));
        head->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        f->sampleTable->setHorizontalHeaderItem(c, head);
    }
    f->sampleTable->horizontalHeader()->setStretchLastSection(true);
    // Widens the first two columns to fit their header text if the default width is too small. The
    // third needs no such step, as the last section stretches.
    for (int c = 0; c < 2; ++c)
        f->sampleTable->horizontalHeader()->resizeSection(
            c, std::max(f->sampleTable->horizontalHeader()->sectionSize(c), f->sampleTable->horizontalHeader()->sectionSizeHint(c)));
    f->sampleTable->verticalHeader()->hide();
    f->sampleTable->verticalHeader()->setDefaultSectionSize(25);
    auto* segGrid = new QGridLayout;
    f->segmentLineEdit = new QLineEdit(self);
    f->segmentSelectBtn = new QPushButton(QIcon(QStringLiteral(":/res/selecteSampleForCurrentSeg_Btn.png")),
                                       tr("Select..."), self);
    f->notFoundLineEdit = new QLineEdit(self);
    f->notFoundLineEdit->setReadOnly(true);
    segGrid->addWidget(new QLabel(tr("Samples in \n Current Segment:"), self), 0, 0);
    segGrid->addWidget(f->segmentLineEdit, 0, 1);
    segGrid->addWidget(f->segmentSelectBtn, 0, 2);
    segGrid->addWidget(new QLabel(tr("Samples not Found \n in any Segment:"), self), 1, 0);
    segGrid->addWidget(f->notFoundLineEdit, 1, 1, 1, 2);
    segGrid->setColumnStretch(0, 1);
    segGrid->setColumnStretch(1, 15);
    segGrid->setColumnStretch(2, 1);
    cvGrid->addLayout(kindGrid, 0, 0);
    cvGrid->addWidget(f->sampleTable, 1, 0);
    cvGrid->addLayout(segGrid, 2, 0);
    // The factors 1, 20 and 1 give nearly all spare height to the sample table.
    cvGrid->setRowStretch(0, 1);
    cvGrid->setRowStretch(1, 20);
    cvGrid->setRowStretch(2, 1);
    f->tabWidget->addTab(f->cvPage, tr("Cross-validation Methods"));

    // Accepts empty text, or a digit 1 to 9 followed by digits and commas. "1,3,12" passes, while
    // "0,3" and ",3" cannot be typed. "4,,0" also passes, so the entries still need a check of
    // their own. Text set by setText is not held to this pattern.
    auto* validator = new QRegExpValidator(QRegExp(QStringLiteral("(^[1-9][0-9,]*)*")), self);
    f->segmentLineEdit->setValidator(validator);
    f->includeLineEdit->setValidator(validator);
    f->excludeLineEdit->setValidator(validator);

    f->defaultParaBtn = new QPushButton(QIcon(QStringLiteral(":/res/defPara_Btn.png")), tr("Default Parameters"), self);
    f->buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, self);
    f->okBtn = f->buttonBox->button(QDialogButtonBox::Ok);
    f->cancelBtn = f->buttonBox->button(QDialogButtonBox::Cancel);
    f->okBtn->setText(tr("OK"));
    f->okBtn->setIcon(QIcon(QStringLiteral(":/res/OK_Btn.png")));
    f->cancelBtn->setText(tr("Cancel"));
    f->cancelBtn->setIcon(QIcon(QStringLiteral(":/res/Cancel_Btn.png")));

    // Gives the threshold and maximum count widgets their first cells, so it must follow the
    // creation of every widget that layoutResultArea touches.
    layoutResultArea(true, true);

    // The run button, the forced lists, OK and the segment editor start disabled, and nothing in
    // this class enables them again.
    f->computeBtn->setEnabled(false);
    f->includeLineEdit->setEnabled(false);
    f->excludeLineEdit->setEnabled(false);
    f->includeSelectBtn->setEnabled(false);
    f->excludeSelectBtn->setEnabled(false);
    f->okBtn->setEnabled(false);
    f->segmentLineEdit->setEnabled(false);
    f->segmentSelectBtn->setEnabled(false);

    // Connecting last keeps the setup quiet: adding the first combo box entry, for example,
    // already changes the current index and would otherwise call showTable on a half-built frame.
    connectWidgets();
}

// Connections shared by both twins.
void VarSelectFrameBuilder::connectWidgets()
{
    VarSelectFrameCore* f = &m_frame;
    QWidget* self = f->frameWidget();
    // Qt calls the slots of a signal in the order they were connected. Entering 5 segments
    // therefore runs setSamplesPerSegValue(5) before showTable(true), and the samples box follows
    // the same pattern with setSegValue. Keep each value handler ahead of its table refresh.
    // Passing self as context drops the connections when the frame widget is destroyed, so no
    // lambda runs after that.
    QObject::connect(f->segNumSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), self,
                     [f](int v) { f->setSamplesPerSegValue(v); });
    QObject::connect(f->samplesPerSegSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), self,
                     [f](int v) { f->setSegValue(v); });
    QObject::connect(f->segNumSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), self,
                     [f](int) { f->showTable(true); });
    QObject::connect(f->samplesPerSegSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), self,
                     [f](int) { f->showTable(true); });
    // Passes false because the change comes from the combo box, not from one of the two spin
    // boxes.
    QObject::connect(f->cvTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), self,
                     [f](int) { f->showTable(false); });
    QObject::connect(f->segmentSelectBtn, &QPushButton::clicked, self, [f] { f->showDefineRowRangeDlg(); });
    QObject::connect(f->includeSelectBtn, &QPushButton::clicked, self, [f] { f->showDefineColRangeDlgInclude(); });
    QObject::connect(f->excludeSelectBtn, &QPushButton::clicked, self, [f] { f->showDefineColRangeDlgExclude(); });
    // Fires for keyboard moves and for changes made by code as well as for clicks. It also fires
    // when only the column changes.
    QObject::connect(f->sampleTable, &QTableWidget::currentCellChanged, self, [f] { f->readCol3ToLineEdit(); });
    // editingFinished comes on Return or loss of focus, not on each key. Clicking a table row
    // takes the focus first, so the text is written before the new row is read.
    QObject::connect(f->segmentLineEdit, &QLineEdit::editingFinished, self, [f] { f->writeLineEditToCol3(); });
    // textChanged also fires when code sets the text, so lists filled by a range dialog or
    // rewritten by a check are announced too.
    QObject::connect(f->includeLineEdit, &QLineEdit::textChanged, self, [f] { f->emitFixedParaChanged(); });
    QObject::connect(f->excludeLineEdit, &QLineEdit::textChanged, self, [f] { f->emitFixedParaChanged(); });
    QObject::connect(f->thresholdSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), self,
                     [f] { f->emitFixedParaChanged(); });
    QObject::connect(f->maxVarNumSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), self,
                     [f] { f->emitFixedParaChanged(); });
    QObject::connect(f->computeBtn, &QPushButton::clicked, self, [f] { f->on_computeBtn_clicked_base(); });
    QObject::connect(f->resultTable->horizontalHeader(), &QHeaderView::sectionClicked, self,
                     [f](int c) { f->changeSort(c); });
    QObject::connect(f->defaultParaBtn, &QPushButton::clicked, self, [f] { f->setParaDefaultValue(); });
    // The check may rewrite the box, which emits textChanged but not editingFinished, so it cannot
    // trigger itself again.
    QObject::connect(f->includeLineEdit, &QLineEdit::editingFinished, self, [f] { f->checkLineEditIncludeContents(); });
    QObject::connect(f->excludeLineEdit, &QLineEdit::editingFinished, self, [f] { f->checkLineEditExcludeContents(); });
}

// The two flags are independent. The function may be called repeatedly, in either direction, and
// returns without effect while one of the two grids is null.
void VarSelectFrameBuilder::layoutResultArea(bool showPlot, bool showThreshold)
{
    VarSelectFrameCore* f = &m_frame;
    if (!f->resultGridLayout || !f->fixedGridLayout)
        return;
    // Take the pieces out and lay them again.
    f->resultGridLayout->removeWidget(f->resultSplitter);
    // The table is a direct item of this grid only after a call without the plot; otherwise
    // removing it does nothing.
    f->resultGridLayout->removeWidget(f->resultTable);
    if (showPlot) {
        // Adding a widget the splitter already holds moves it to the end, so plot first and table
        // second restores the left-to-right order that the stretch indices below rely on.
        f->resultSplitter->addWidget(f->resultPlot);
        f->resultSplitter->addWidget(f->resultTable);
        f->resultSplitter->setStretchFactor(0, 1);
        f->resultSplitter->setStretchFactor(1, 0);
        // Needed after a call without the plot, which hides the splitter.
        f->resultSplitter->show();
        f->resultGridLayout->addWidget(f->resultSplitter, 0, 0);
        f->resultGridLayout->setColumnStretch(0, 1);
    } else {
        // The table has to leave the splitter before that is hidden, or it would vanish with it.
        // Changing the parent hides a widget, hence the show() further down.
        f->resultTable->setParent(f->resultGroupBox);
        f->resultPlot->hide();
        f->resultSplitter->hide();
        f->resultGridLayout->addWidget(f->resultTable, 0, 0);
        f->resultTable->show();
    }
    // All four are taken out first because the maximum count changes cells with showThreshold and
    // must not keep its old one. The casts give the list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(f->thresholdLabel), static_cast<QWidget*>(f->thresholdSpinBox),
                       static_cast<QWidget*>(f->maxVarNumLabel), static_cast<QWidget*>(f->maxVarNumSpinBox)})
        f->fixedGridLayout->removeWidget(w);
    if (showThreshold) {
        f->fixedGridLayout->addWidget(f->thresholdLabel, 1, 0);
        f->fixedGridLayout->addWidget(f->thresholdSpinBox, 1, 1);
        f->fixedGridLayout->addWidget(f->maxVarNumLabel, 1, 2);
        f->fixedGridLayout->addWidget(f->maxVarNumSpinBox, 1, 3);
        // For a pane frame the threshold gets its cells, but its visibility is left as it was.
        if (!f->isPaneFrame()) {
            f->thresholdLabel->show();
            f->thresholdSpinBox->show();
        }
    } else {
        f->thresholdLabel->hide();
        f->thresholdSpinBox->hide();
        // Without the threshold, the maximum count moves to the left edge and its box spans the
        // three remaining columns.
        f->fixedGridLayout->addWidget(f->maxVarNumLabel, 1, 0);
        f->fixedGridLayout->addWidget(f->maxVarNumSpinBox, 1, 1, 1, 3);
    }
}
