#pragma once

#include <QNetworkAccessManager>

// A network access manager that serves local files and the program's
// resources only: every other request fails at once, so a page shown with it
// cannot reach the network.
class LocalOnlyNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit LocalOnlyNetworkAccessManager(QObject* parent = nullptr);

    static bool isAllowed(const QUrl& url);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoingData = nullptr) override;
};
