#pragma once
// The language dispatcher: switches the translated screens and Qt's own texts between
// Portuguese (1), Spanish (2) and English (3).

#include <QObject>
#include <QTranslator>
#include <memory>
#include <vector>

namespace shared {

class LanguageDispatcher : public QObject
{
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject *parent = nullptr);
    ~LanguageDispatcher() override;

    static constexpr int NumOfLanguages = 3;
    int activeLanguage() const { return m_active; }
    // Language numbers outside 1..3 select Portuguese. Existing widgets receive a
    // LanguageChange event; widgets created later start in the active language.
    void setActiveLanguage(int language);
    // The locale name of a language number: "pt_BR", "es", "en".
    static QString localeName(int language);

signals:
    void languageChanged(int language);

private:
    void removeTranslators();

    int m_active = 1;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

} // namespace shared
