#pragma once
// The shared data module: the one database component every statement of the module runs on,
// the language dispatcher, and the translator of the toolkit's built-in texts.

#include "db/Database.h"
#include "shared/LanguageDispatcher.h"

#include <QObject>
#include <QTranslator>
#include <memory>

namespace shared {

// Answers Qt's built-in texts from an INI file: one section per locale number holding
// "text=translation" lines, plus an optional "Custom Resource Strings" section.
class IniLocalizer : public QTranslator
{
public:
    // Reads the first locale section and the custom section; false when the file is unreadable.
    bool loadFile(const QString &path);
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return m_texts.isEmpty(); }

private:
    QHash<QString, QString> m_texts;
};

class TDataModule_Library : public QObject
{
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *parent = nullptr);
    ~TDataModule_Library() override;

    db::Database Database1;
    LanguageDispatcher *siLangDispatcher_Main;
    std::unique_ptr<IniLocalizer> cxLocalizer; // set when the translation file exists

    // Loads "traducaodevexpress.ini" from the host program's folder when it is there.
    void DataModuleCreate();
    // Runs when Database1 logs in by itself (never on the host's adopted connection).
    void Database1AfterConnect(db::Database &database);
};

// The module's one data module: created when the library is loaded, freed by LibExit.
extern TDataModule_Library *DataModule_Library;

} // namespace shared
