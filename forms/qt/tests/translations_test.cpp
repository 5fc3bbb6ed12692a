// SPDX-License-Identifier: MIT

// The toolkit speaks the user's language: an edit box's context menu under
// each locale that ctest runs this test in, one row per run.
#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "forms/application.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/qt/widget.h"

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void contextMenuFollowsTheLocale_data();
  void contextMenuFollowsTheLocale();
};

void TranslationsTest::initTestCase() {
  forms::widgetset::StartToolkit(*forms::Application, "");
}

void TranslationsTest::contextMenuFollowsTheLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QStringList>("actions");
  QTest::newRow("Japanese")
      << "ja_JP" << QStringList{"元に戻す", "やり直す", "切り取り",    "コピー",
                                "貼り付け", "削除",     "すべてを選択"};
  QTest::newRow("German") << "de_DE"
                          << QStringList{"Rückgängig",     "Wiederherstellen",
                                         "Ausschneiden",   "Kopieren",
                                         "Einfügen",       "Löschen",
                                         "Alles auswählen"};
  QTest::newRow("English") << "en_US"
                           << QStringList{"Undo",      "Redo",  "Cut",
                                          "Copy",      "Paste", "Delete",
                                          "Select All"};
}

void TranslationsTest::contextMenuFollowsTheLocale() {
  QFETCH(QString, locale);
  QFETCH(QStringList, actions);
  // The row must match the locale this run was started in.
  QCOMPARE(QLocale::system().name(), locale);
  forms::TForm form;
  auto& edit = form.Adopt(std::make_unique<forms::TEdit>(form));
  auto* box = qobject_cast<QLineEdit*>(forms::Widget(edit));
  const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
  QStringList shown;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    // Without the shortcut and the mnemonic: "&Undo\tCtrl+Z", or
    // "元に戻す(&U)\tCtrl+Z".
    QString text = action->text().split(u'\t').first();
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
    shown << text.remove(u'&');
  }
  QCOMPARE(shown, actions);
}

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
