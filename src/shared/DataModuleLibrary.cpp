/*
 * Prepares the session of the module's own database login and translates Qt's built-in texts from
 * an optional INI file. The constructor hooks Database1AfterConnect to the connection before
 * loading the translator, so a later login by Database1 passes through the role check and the
 * company setting. IniLocalizer keeps its texts in one hash, filled once by loadFile and only read
 * by translate.
 */
#include "shared/DataModuleLibrary.h"

#include "db/DatabaseError.h"
#include "db/Query.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace shared {

TDataModule_Library *DataModule_Library = nullptr;

// Reads line by line, remembering the current section. With sections [1], [2] and "Custom Resource
// Strings", the texts of [1] and of the custom section are kept and those of [2] are skipped. A
// text that occurs twice keeps its last translation.
bool IniLocalizer::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QString section;
    QString firstLocale;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            bool isLocale = false;
            // Only the success of the conversion matters: a section whose name is a whole number
            // counts as a locale.
            section.toInt(&isLocale);
            if (isLocale && firstLocale.isEmpty())
                firstLocale = section; // language number 1 is the first locale of the file
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Drops lines without "=" (-1) and lines with nothing before it (0). The first "=" splits
        // the line, so a translation may contain more of them.
        if (eq <= 0)
            continue;
        if (section == firstLocale || section == QLatin1String("Custom Resource Strings"))
            m_texts.insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    return true;
}

// Looks up by source text alone, so a text has the same translation in every context.
QString IniLocalizer::translate(const char *, const char *sourceText, const char *, int) const
{
    const auto it = m_texts.constFind(QString::fromUtf8(sourceText));
    // A null string tells Qt that this translator has no answer, and it goes on to the next one or
    // to the source text.
    return it == m_texts.constEnd() ? QString() : *it;
}

TDataModule_Library::TDataModule_Library(QObject *parent)
    : QObject(parent), siLangDispatcher_Main(new LanguageDispatcher(this))
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.afterConnect = [this](db::Database &database) { Database1AfterConnect(database); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    // Uninstalled before the member is destroyed, so Qt no longer asks it for texts.
    if (cxLocalizer)
        QCoreApplication::removeTranslator(cxLocalizer.get());
}

void TDataModule_Library::DataModuleCreate()
{
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/traducaodevexpress.ini");
    if (!QFileInfo::exists(path))
        return;
    auto localizer = std::make_unique<IniLocalizer>();
    // installTranslator refuses an empty translator. After either failure the local pointer frees
    // the object and cxLocalizer stays null, so the destructor has nothing to remove.
    if (localizer->loadFile(path) && QCoreApplication::installTranslator(localizer.get()))
        cxLocalizer = std::move(localizer);
}

void TDataModule_Library::Database1AfterConnect(db::Database &database)
{
    // PostgreSQL grants a role's rights through membership, not a role password: the login
    // must be a member of kolva_user.
    db::Query role(database, QStringLiteral("select pg_has_role('kolva_user', 'MEMBER') membro"));
    role.open();
    // Checked before any session setting; the exception leaves the calls below undone. 42501 is
    // PostgreSQL's code for insufficient privilege.
    if (!role.field(QStringLiteral("membro")).asBool())
        throw db::DatabaseError(QStringLiteral("Usuário sem acesso ao papel KOLVA_USER."),
                                QStringLiteral("42501"));
    db::Query(database, QStringLiteral("CALL KOLVA.SET_NLS_PARAMETERS()")).execSql();
    bool ok = false;
    double empresa = database.param(QStringLiteral("DEFAULT COMPANY")).toDouble(&ok);
    // A missing or non-numeric parameter selects company 1.
    if (!ok)
        empresa = 1;
    db::Query company(database, QStringLiteral("CALL KOLVA.PKG_KOLVA__SET_EMPRESA(:empresa)"));
    company.setParam(QStringLiteral("empresa"), empresa);
    company.execSql();
}

} // namespace shared
