/*
 * Lays out a search field with two buttons and wires them to slots of the parent, which then does
 * the search; without a parent the buttons stay unconnected.
 */
#include "tables/dialogfind.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

dialogfind::dialogfind(bool centre, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Find"));
    setWindowIcon(QIcon(QStringLiteral(":/res/find.png")));
    auto* label = new QLabel(tr("Find what"), this);
    m_edit = new QLineEdit(this);
    label->setBuddy(m_edit);
    auto* next = new QPushButton(tr("Find next"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* row1 = new QHBoxLayout;
    row1->addWidget(label);
    auto* row2 = new QHBoxLayout;
    row2->addWidget(m_edit);
    auto* row3 = new QHBoxLayout;
    row3->addWidget(next);
    row3->addWidget(cancel);
    auto* v = new QVBoxLayout(this);
    v->addLayout(row1);
    v->addLayout(row2);
    v->addLayout(row3);
    if (parent) {
        // These slots are looked up by name at run time, so the parent must declare them as slots
        // with exactly these names. A mismatch still compiles; Qt prints a warning and the button
        // does nothing.
        connect(next, SIGNAL(clicked()), parent, centre ? SLOT(DialogFind()) : SLOT(FixColDialogFind()));
        connect(cancel, SIGNAL(clicked()), parent, SLOT(DialogFindClose()));
    }
}

QString dialogfind::getFindText()
{
    m_lastText = m_edit->text();
    return m_lastText;
}
