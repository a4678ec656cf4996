/*
 * Shows a column of eight step buttons over a scaled background and keeps one of them looking
 * pressed as the current step. A click runs slot_Button_onclicked, which swaps the pressed look
 * and emits the step number; slot_setCurrentStep makes the same swap without a signal when the
 * step is set from outside. Steps count from 1 and m_buttons from 0, so step s is at index s - 1.
 * slot_DisableLaterButton leaves m_currentStep as it is, so StepPages::removePagesAfter sets the
 * current step before calling it.
 */
#include "app/StepButtonGroup.h"

#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using KVB::Interfaces::gPattern_NodeProjectInfo;

namespace {
// The captions are the same in both interface languages.
QString caption(int step)
{
    switch (step) {
    case 1: return QStringLiteral(" 第一步：\n 原始谱图");
    case 2: return QStringLiteral(" 第二步：\n 异常检测");
    case 3: return QStringLiteral(" 第三步：\n 样本划分");
    case 4: return QStringLiteral(" 第四步：\n 预处理");
    case 5: return QStringLiteral(" 第五步：\n 波段选择");
    case 6: return QStringLiteral(" 第六步：\n 模型建立");
    case 7: return QStringLiteral(" 第七步：\n 模型验证");
    default: return QStringLiteral(" 第八步：\n 新样本预测");
    }
}

const QString kValidationCaption = QStringLiteral(" 第八步：\n 新样本验证");
const QString kPredictionCaption = QStringLiteral(" 第八步：\n 新样本预测");
constexpr int kButtonCount = 8;
constexpr int kMinimumHeight = 200;
} // namespace

StepButtonGroup::StepButtonGroup(int pattern, QWidget* parent)
    : QWidget(parent), m_pattern(pattern)
{
    setFixedWidth(240);
    // The background image is given through the palette in resizeEvent; a
    // child widget paints its palette background only when asked to.
    setAutoFillBackground(true);
    // resizeEvent fixes the button heights from the group's height; without a
    // minimum of its own the group would take those heights as its minimum
    // and the window could never be made smaller again.
    setMinimumHeight(kMinimumHeight);
    // The buttons are created without a parent; setLayout at the end makes them children of this
    // widget, which then deletes them.
    m_layout = new QVBoxLayout;

    for (int step = 1; step <= kButtonCount; ++step) {
        auto* button = new QPushButton(caption(step));
        m_layout->addWidget(button);
        m_buttons.append(button);
        button->setEnabled(false);
        QFont font = m_buttons.first()->font();
        font.setPointSize(15);
        button->setFont(font);
        connect(button, SIGNAL(clicked()), this, SLOT(slot_Button_onclicked()));
    }
    m_eighthButton = m_buttons.last();
    // Hidden explicitly, so showing the group later does not reveal it, and isHidden in
    // resizeEvent reports it.
    m_eighthButton->hide();

    for (int step = 1; step <= kButtonCount; ++step)
        m_buttons.at(step - 1)->setStyleSheet(normalStyleSheet(step));

    setLayout(m_layout);
}

QString StepButtonGroup::normalStyleSheet(int step)
{
    // One arg call replaces %1 in all four picture names: step 3 gives StepButton3.png,
    // StepButton3-hover.png and so on.
    return QStringLiteral(" \t\t\tQPushButton{text-align: left;} "
                          "\t\t\tQPushButton{border-image: url(:/res/StepButton%1.png);} "
                          "\t\t\tQPushButton:hover{border-image: url(:/res/StepButton%1-hover.png);} "
                          "\t\t\tQPushButton:pressed{border-image: url(:/res/StepButton%1-pressed.png);} "
                          "\t\t\tQPushButton:disabled{border-image: url(:/res/StepButton%1-disabled.png);} ")
        .arg(step);
}

QString StepButtonGroup::pressedStyleSheet(int step)
{
    // With no hover or disabled rule, the pressed picture stays until normalStyleSheet is set
    // again.
    return QStringLiteral(" \t\t\tQPushButton{text-align: left;} "
                          "\t\t\tQPushButton{border-image: url(:/res/StepButton%1-pressed.png);} ")
        .arg(step);
}

void StepButtonGroup::slot_Button_onclicked()
{
    // sender() is null when the slot is called directly instead of by a signal; the check below
    // then returns.
    auto* button = qobject_cast<QPushButton*>(sender());
    const int index = m_buttons.indexOf(button);
    if (!button || index < 0)
        return;
    const int step = index + 1;
    if (step == m_currentStep) {
        // The click itself has released the button; it stays the pressed one.
        button->setDown(true);
        return;
    }
    button->setDown(true);
    button->setStyleSheet(pressedStyleSheet(step));
    if (m_currentStep > 0) {
        QPushButton* current = m_buttons.at(m_currentStep - 1);
        current->setDown(false);
        current->setStyleSheet(normalStyleSheet(m_currentStep));
    }
    // Stored before the signal goes out, so a receiver that calls slot_setCurrentStep with this
    // step returns at its first check.
    m_currentStep = step;
    emit signal_Button_onclicked(step);
}

void StepButtonGroup::slot_setCurrentStep(int nstep)
{
    // The initial -1 lets a first call with 0 pass; a repeat of the current step changes nothing.
    if (nstep == m_currentStep || nstep < 0 || nstep > m_buttons.size())
        return;
    for (int i = 0; i < nstep; ++i)
        m_buttons.at(i)->setEnabled(true);
    if (nstep > 0) {
        m_buttons.at(nstep - 1)->setDown(true);
        m_buttons.at(nstep - 1)->setStyleSheet(pressedStyleSheet(nstep));
    }
    if (m_currentStep > 0 && m_currentStep <= m_buttons.size()) {
        QPushButton* current = m_buttons.at(m_currentStep - 1);
        current->setDown(false);
        current->setStyleSheet(normalStyleSheet(m_currentStep));
    }
    m_currentStep = nstep;
}

void StepButtonGroup::slot_DisableLaterButton(int nstep)
{
    if (nstep < 0 || nstep >= m_buttons.size())
        return;
    // Index nstep is the button of step nstep + 1: for nstep 3 the loop covers indexes 3 to 7,
    // steps 4 to 8.
    for (int i = nstep; i < m_buttons.size(); ++i) {
        m_buttons.at(i)->setDown(false);
        m_buttons.at(i)->setEnabled(false);
    }
    // A single node opened as a file has no project information.
    if (gPattern_NodeProjectInfo)
        gPattern_NodeProjectInfo->setCurrentStep(nstep);
}

void StepButtonGroup::showEighthButton(bool visible)
{
    if (gPattern_NodeProjectInfo) {
        if (gPattern_NodeProjectInfo->isValiditon())
            m_eighthButton->setText(kValidationCaption);
        else if (gPattern_NodeProjectInfo->isPrediction())
            m_eighthButton->setText(kPredictionCaption);
    }
    m_eighthButton->setVisible(visible);
}

void StepButtonGroup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QPixmap background = QPixmap(QStringLiteral(":/res/StepButtonBK.png"))
                                   .scaled(event->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(background));
    setPalette(pal);

    // setVisible on a hidden parent keeps the flag, so ask for the explicit state.
    const int n = m_eighthButton->isHidden() ? 8 : 9;
    // The divisor is one more than the number of shown buttons, which leaves room for the gaps. A
    // height of 820 gives 800 / 8 = 100 for seven buttons and 800 / 9 = 88 for eight. qMax keeps a
    // group lower than 20 pixels from asking for a negative height.
    const int height = qMax(0, (event->size().height() - 20) / n);
    for (QPushButton* button : qAsConst(m_buttons))
        button->setFixedHeight(height);
}
