// Every image the program names is in its resources and loads; the node
// icons of every node kind exist.
#include <QIcon>
#include <QPixmap>
#include <QTest>

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeFactrory.h"

using namespace KVB::Interfaces;

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void namedImagesLoad_data();
    void namedImagesLoad();
    void everyNodeKindHasItsIcon();
};

void TestResources::namedImagesLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QSize big(32, 32), small(16, 16);
    const QList<QPair<const char*, QSize>> images = {
        {"app.png", big}, {"new.png", big}, {"open.png", big}, {"save.png", big}, {"saveAs.png", big},
        {"close.png", big}, {"exit.png", big}, {"exitSmall.png", small}, {"smallNew.png", small},
        {"smallOpen.png", small}, {"smallSave.png", small}, {"Model_PLS.png", big}, {"Model_PLS2.png", big},
        {"Model_SVR.png", big}, {"Model_PLSDA.png", big}, {"Model_SVC.png", big},
        {"Model_Validation_Classification.png", big}, {"Model_Validation_Regression.png", big},
        {"Model_Prediction_Classification.png", big}, {"Model_Prediction_Regression.png", big},
        {"Report_CreateNewReport.png", big}, {"Help_Contents.png", big}, {"Help_AboutUs.png", big},
        {"aboutZK.png", small}, {"ribbonMinimize.png", small}, {"ribbonMaximize.png", small},
        {"ZK.png", QSize(64, 64)}, {"StepButtonBK.png", QSize()}, {"OK_Btn.png", small},
        {"Cancel_Btn.png", small}, {"add_Btn.png", small}, {"delete_Btn.png", small},
        {"moveUp_Btn.png", small}, {"moveDown_Btn.png", small}, {"loadBatch_Btn.png", small}};
    for (const auto& image : images)
        QTest::newRow(image.first) << QString::fromLatin1(image.first) << image.second;
    for (int step = 1; step <= 8; ++step) {
        for (const char* state : {"", "-hover", "-pressed", "-disabled"}) {
            const QString name = QStringLiteral("StepButton%1%2.png").arg(step).arg(QLatin1String(state));
            QTest::newRow(qPrintable(name)) << name << QSize();
        }
    }
}

void TestResources::namedImagesLoad()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QPixmap pixmap(QStringLiteral(":/res/") + name);
    QVERIFY(!pixmap.isNull());
    if (size.isValid())
        QCOMPARE(pixmap.size(), size);
}

void TestResources::everyNodeKindHasItsIcon()
{
    QVERIFY(!QIcon(QStringLiteral(":/res/app.ico")).isNull());
    for (int type : NodeFactrory::knownTypes()) {
        std::unique_ptr<NodeBase> node(NodeFactrory::CreateNode(type));
        QVERIFY(node);
        const QString path = node->GetIconPath();
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(QStringLiteral("type 0x%1: %2").arg(type, 0, 16).arg(path)));
    }
}

QTEST_MAIN(TestResources)
#include "test_resources.moc"
