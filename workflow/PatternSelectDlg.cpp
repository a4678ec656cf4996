/*
 * Lets the user pick one of six project patterns and stores its number on Ok, just before the
 * dialog accepts; Cancel leaves the stored number as it was.
 */
#include "workflow/PatternSelectDlg.h"

#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

PatternSelectDlg::PatternSelectDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Project Pattern"));
    auto* layout = new QVBoxLayout(this);
    const QString texts[6] = {tr("Pattern 1"), tr("Pattern 2"), tr("Pattern 3"),
                              tr("Pattern 4"), tr("Pattern 5"), tr("Pattern 6")};
    for (int i = 0; i < 6; ++i) {
        m_buttons[i] = new QRadioButton(texts[i], this);
        // Without this Qt would keep at most one button checked. Here several can be, and the
        // order of the scan settles it: with buttons 2 and 4 checked it stops at i = 1 and gives
        // pattern 2.
        m_buttons[i]->setAutoExclusive(false);
        layout->addWidget(m_buttons[i]);
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, [this] {
        PatternSelectIsChecked();
        accept();
    });
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
}

void PatternSelectDlg::PatternSelectIsChecked()
{
    for (int i = 0; i < 5; ++i)
        if (m_buttons[i]->isChecked()) {
            m_pattern = i + 1;
            return;
        }
    m_pattern = 6;
}
