/*
 * Swaps the application's installed translators for those of the chosen language. A switch removes
 * the old set, tries Qt's own file and then the module's, and keeps whichever load. Listeners are
 * told last, and only if the language number really changed.
 */
#include "shared/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace shared {

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
}

LanguageDispatcher::~LanguageDispatcher()
{
    removeTranslators();
}

QString LanguageDispatcher::localeName(int language)
{
    switch (language) {
    case 2:
        return QStringLiteral("es");
    case 3:
        return QStringLiteral("en");
    default:
        return QStringLiteral("pt_BR");
    }
}

void LanguageDispatcher::removeTranslators()
{
    // The vector owns the translators and the application holds only raw pointers, so they are
    // uninstalled while still alive and destroyed by clear().
    for (auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language < 1 || language > NumOfLanguages)
        language = 1;
    removeTranslators();
    const QString locale = localeName(language);
    // The module's own texts are written in Portuguese: only the other languages need a file.
    const QString sources[][2] = {
        {QStringLiteral("qtbase_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
        {QStringLiteral("pesagemdesossa_") + locale, QStringLiteral(":/i18n")},
    };
    for (const auto &[file, folder] : sources) {
        auto translator = std::make_unique<QTranslator>();
        // A file that does not load is skipped without an error, and its translator is destroyed
        // at the end of this pass.
        if (translator->load(file, folder) && QCoreApplication::installTranslator(translator.get()))
            m_translators.push_back(std::move(translator));
    }
    // Compared before m_active is overwritten. Choosing the active language again reloads the
    // files but emits nothing; on a real change, slots already read the new number from
    // activeLanguage().
    const bool changed = m_active != language;
    m_active = language;
    if (changed)
        emit languageChanged(language);
}

} // namespace shared
