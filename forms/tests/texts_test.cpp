// The application's title and the error box's full stop.
#include <QTest>
#include <string>

#include "forms/exception_message.h"
#include "forms/title.h"

class TextsTest : public QObject {
  Q_OBJECT

 private slots:
  void applicationTitle_data();
  void applicationTitle();
  void fullStop_data();
  void fullStop();
};

void TextsTest::applicationTitle_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("title");
  QTest::newRow("capitals and dots: the first dot cuts")
      << "/opt/tools/MY.TOOL.EXE"
      << "My";
  QTest::newRow("first letter kept as it is, even in lower case")
      << "/usr/bin/nextyear"
      << "nextyear";
  QTest::newRow("mixed case") << "/usr/bin/NextYear"
                              << "Nextyear";
  QTest::newRow("directories with dots do not cut") << "/home/a.b/c.d/Prog"
                                                    << "Prog";
  QTest::newRow("no directory") << "TOOL"
                                << "Tool";
  QTest::newRow("lower-casing is Unicode-aware") << "/x/ÄÖÜ.bin"
                                                 << "Äöü";
  QTest::newRow("full-width letters are lower-cased") << "/x/ＡＢＣ"
                                                      << "Ａｂｃ";
  QTest::newRow("a first character outside the BMP stays whole")
      << QString::fromUtf8("/x/\U0001D400BC")
      << QString::fromUtf8("\U0001D400bc");
  QTest::newRow("Japanese name unchanged") << "/x/来年.exe"
                                           << "来年";
  QTest::newRow("a leading dot leaves nothing") << "/x/.hidden"
                                                << "";
  QTest::newRow("a trailing slash leaves nothing") << "/x/"
                                                   << "";
}

void TextsTest::applicationTitle() {
  QFETCH(QString, path);
  QFETCH(QString, title);
  QCOMPARE(forms::ApplicationTitle(path), title);
}

void TextsTest::fullStop_data() {
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<QByteArray>("shown");
  QTest::newRow("after a Japanese character")
      << QByteArray("'98 ' は整数ではありません")
      << QByteArray("'98 ' は整数ではありません.");
  QTest::newRow("after a letter") << QByteArray("Bad") << QByteArray("Bad.");
  QTest::newRow("after a digit") << QByteArray("1") << QByteArray("1.");
  QTest::newRow("not after a full stop")
      << QByteArray("Done.") << QByteArray("Done.");
  QTest::newRow("not after characters before it")
      << QByteArray("Stop! (now) -") << QByteArray("Stop! (now) -");
  QTest::newRow("after a slash, which sorts after it")
      << QByteArray("a/") << QByteArray("a/.");
  QTest::newRow("not after a space") << QByteArray("a ") << QByteArray("a ");
  QTest::newRow("empty stays empty") << QByteArray("") << QByteArray("");
  QTest::newRow("after an ideographic full stop")
      << QByteArray("終わり。") << QByteArray("終わり。.");
}

void TextsTest::fullStop() {
  QFETCH(QByteArray, message);
  QFETCH(QByteArray, shown);
  QCOMPARE(QByteArray::fromStdString(
               forms::MessageWithFullStop(message.toStdString())),
           shown);
}

QTEST_APPLESS_MAIN(TextsTest)
#include "texts_test.moc"
