// An ampersand in a name or caption is shown as written: tab titles, ribbon
// buttons and check boxes read '&' as the mark of a shortcut key, so a text
// such as "Y Sample Explained Variance & Residuals" would show an underlined
// space ("Y Sample Explained Variance _Residuals") instead.
#include <QtTest>

#include <QCheckBox>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

#include "support/DrawnTexts.h"
#include "support/TestFixtures.h"
#include "app/MainWindowNew.h"
#include "base/MdiChild.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "pretreat/SNVDlg.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

class TestLiteralTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pretreatmentDialogTab();
    void nodeWindowTab();

private:
    QTemporaryDir m_settings;
};

void TestLiteralTexts::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

// The first tab of every pretreatment dialog.
void TestLiteralTexts::pretreatmentDialogTab()
{
    NodeProject project(QStringLiteral("p"));
    ProjectTreeModel model(&project);
    SNVDlg dialog(&model, &project, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kPatientMs));
    QTabBar* bar = nullptr;
    for (QTabBar* b : dialog.findChildren<QTabBar*>())
        if (b->isVisible() && b->count() > 0)
            bar = b;
    QVERIFY(bar);
    const QStringList drawn = drawnStrings(bar);
    QVERIFY2(drawn.contains(QStringLiteral("Parameters Setting & Data Preview")), qPrintable(drawn.join('|')));
}

// A node window's tab in the main window, for a node whose name holds '&'.
void TestLiteralTexts::nodeWindowTab()
{
    MainWindowNew w;
    w.treeModel()->beginResetModel();
    NodeMatrix* m = TestFixtures::loadGasoline(w.project());
    QVERIFY(m);
    m->SetName(QStringLiteral("Y Sample Explained Variance & Residuals"));
    w.treeModel()->endResetModel();
    w.enableProjectActions(true);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    QVERIFY(w.showNodeWindow(m));
    QTabBar* bar = w.centralTabs()->tabBar();
    QVERIFY(bar->isVisible());
    QTRY_VERIFY(bar->width() > 0);
    const QStringList drawn = drawnStrings(bar);
    QVERIFY2(drawn.contains(m->GetName()), qPrintable(drawn.join('|')));
}

QTEST_MAIN(TestLiteralTexts)
#include "test_literal_texts.moc"
