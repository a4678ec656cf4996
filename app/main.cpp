#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "NodeProject.h"
#include "ProjectFile.h"
#include "ReportMsg.h"

// Start-up of Lumetrix. The main window grows with the application shell;
// for now it opens the project named on the command line and shows its tree.
int main(int argc, char** argv)
{
    qSetGlobalQHashSeed(0);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZK"));
    QApplication::setApplicationName(QStringLiteral("Lumetrix"));
    KVB::Interfaces::ReportMsg::registerMetaTypes();

    KVB::Interfaces::NodeProject project;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Lumetrix"));
    auto* label = new QLabel(&window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    QString status = QObject::tr("Ready");
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) {
        const auto r = KVB::Interfaces::ProjectFile::open(&project, args.at(1));
        status = r.ok() ? QObject::tr("File Opened Success.") : QObject::tr("Invalid File Format");
    }
    QStringList lines;
    for (auto* n : project.GetChildrenAll())
        lines << n->GetPath();
    label->setText(lines.isEmpty() ? project.GetName() : lines.join(QLatin1Char('\n')));
    window.statusBar()->showMessage(status);
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
