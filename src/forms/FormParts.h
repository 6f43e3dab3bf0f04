#pragma once
// Small pieces the module's forms share: the modal results, the flat navy speed buttons, a
// panel that shows its own caption, and the hour-glass cursor.

#include <QFrame>
#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QToolButton>

class QAction;
class QMenu;

namespace db {
class Database;
}

namespace forms {

// The results a modal form closes with (the values of the ERP's other screens).
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// A flat speed button: navy bold text, never takes the focus.
QToolButton *criaBotaoRapido(QWidget *parent, const QString &nome, const QString &texto,
                             const QString &dica = {});

// A menu item with an optional shortcut, added to `menu` (when given) and to `janela` so
// that the shortcut works while the window is active.
QAction *criaItemMenu(QWidget *janela, QMenu *menu, const QString &nome, const QString &texto,
                      const QKeySequence &atalho = {});

// A panel whose caption is drawn centred (word-wrapped) over its free area.
class TPanel : public QFrame
{
    Q_OBJECT
    // a property, so that a caller that only has the QObject (the end-to-end tests) reads it
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit TPanel(QWidget *parent = nullptr);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // Height kept free of the caption at the bottom (where the buttons sit).
    void setCaptionBottomMargin(int pixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    int m_bottomMargin = 0;
};

// A form's translation component: its message texts by key, in the language of the module's
// dispatcher (the Portuguese text is the source; the .ts files give Spanish and English).
class StringTable : public QObject
{
    Q_OBJECT
public:
    StringTable(const char *context, QObject *parent);
    void add(const QString &key, const char *portuguese);
    QString text(const QString &key) const;

private:
    const char *m_context;
    QHash<QString, const char *> m_sources;
};

// The database every statement of the module runs on ("Data_Base": the shared data module's
// Database1), unless a form was given another one.
db::Database &baseDeDados(db::Database *outra = nullptr);

// The hour-glass cursor while an object of this type lives.
class CursorEspera
{
public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera &) = delete;
    CursorEspera &operator=(const CursorEspera &) = delete;
};

} // namespace forms
