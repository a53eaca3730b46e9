#include "FakeHostedServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QSaveFile>

#include <cstdio>

// The hosted catalogue of a returning user's large update, served on a local
// port until the process is ended: `count` new sounds, each with its icon.
// Writes the services configuration to the file it is given once it listens.
//   bench_stand_in_host <count> <configuration file>
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_stand_in_host <count> <configuration file>\n");
        return 2;
    }
    const int count = QByteArray(argv[1]).toInt();
    FakeHostedServer server;
    const auto text = [](const QString &value) { return QJsonObject{{QStringLiteral("stringValue"), value}}; };
    const QJsonObject categories{{QStringLiteral("arrayValue"),
                                  QJsonObject{{QStringLiteral("values"), QJsonArray{text(QStringLiteral("nature"))}}}}};
    server.putDocument(
        QStringLiteral("sounds"), QStringLiteral("deletedSoundsIDs"),
        {{QStringLiteral("deletedSoundsIDs"),
          QJsonObject{{QStringLiteral("arrayValue"), QJsonObject{{QStringLiteral("values"), QJsonArray()}}}}}});
    // A picture of one transparent pixel.
    const QByteArray icon = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=");
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral("LARGE%1").arg(i, 6, 10, QLatin1Char('0'));
        server.putDocument(
            QStringLiteral("sounds"), id,
            {{QStringLiteral("id"), text(id)},
             {QStringLiteral("name"), text(QStringLiteral("sound %1").arg(i))},
             {QStringLiteral("type"), text(QStringLiteral("sound"))},
             {QStringLiteral("categories"), categories},
             {QStringLiteral("creationDate"),
              QJsonObject{{QStringLiteral("integerValue"), QString::number(1700000000 + i)}}},
             {QStringLiteral("lastModifiedDate"), QJsonObject{{QStringLiteral("doubleValue"), 1700000500.0 + i}}}});
        server.putFile(QStringLiteral("sounds/%1/%1.png").arg(id), icon);
    }
    QSaveFile configuration(QString::fromLocal8Bit(argv[2]));
    if (!configuration.open(QIODevice::WriteOnly) || configuration.write(server.configuration().toJson()) < 0
        || !configuration.commit()) {
        std::fprintf(stderr, "the configuration cannot be written\n");
        return 1;
    }
    return QCoreApplication::exec();
}
