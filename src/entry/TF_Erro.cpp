/*
 * Presents an exception to the operator, either in a frameless error window or, for an online
 * accounting error, as a list of inconsistencies. Translate is the way in and chooses the route;
 * mostra fills the window and runs it modally. The readable text goes to Memo1 while the technical
 * one waits in sMensagemTecnica for the copy action. The database is requested through a function
 * at each error, so the form can exist while there is none.
 */
#include "entry/TF_Erro.h"

#include "db/Database.h"
#include "db/Query.h"
#include "entry/TF_ProcessarContabilizacaoInconsistencia.h"
#include "forms/FormParts.h"
#include "shared/ErrorText.h"
#include "shared/Guard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace entry {

// Null until moduleLoaded creates the form and again once LibExit releases it; the module's
// exception handler tests it and writes to the log instead.
TF_Erro *F_Erro = nullptr;

namespace {

const QLatin1String kMarcaContabil("CTB_ONLINE");

// The window's background: white with a thin frame and a red band along the top.
QPixmap fundo(const QSize &tamanho)
{
    QPixmap imagem(tamanho);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.fillRect(QRect(0, 0, tamanho.width(), 6), QColor(0xb0, 0x1e, 0x1e));
    p.setPen(QColor(0x9a, 0x9a, 0x9a));
    // An outlined rectangle is drawn one pixel wider and higher than its size, so one is taken off
    // to keep the right and bottom edges inside the pixmap.
    p.drawRect(QRect(QPoint(0, 0), tamanho - QSize(1, 1)));
    return imagem;
}

} // namespace

TF_Erro::TF_Erro(std::function<db::Database *()> baseDeDados, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_baseDeDados(std::move(baseDeDados))
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(tr("Mensagem"));
    // The children sit at absolute positions and the background is painted once for this size, so
    // the window must not be resized.
    setFixedSize(479, 208);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    branco.setColor(QPalette::Base, Qt::white);
    setPalette(branco);
    setAutoFillBackground(true);

    // Created first so that it lies beneath the widgets that follow; siblings created later are
    // stacked on top.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setPixmap(fundo(size()));
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(18, 28, 48, 48);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setGeometry(80, 24, 380, 130);
    QFont fonte = Memo1->font();
    fonte.setPointSize(11);
    Memo1->setFont(fonte);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("&OK"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setGeometry(380, 166, 80, 28);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 =
        forms::criaItemMenu(this, PopupMenu1, QStringLiteral("Copiarinformaestcnicas1"),
                            tr("Copiar informações técnicas"));
    Fechar1 = forms::criaItemMenu(this, PopupMenu1, QStringLiteral("Fechar1"), tr("Fechar"),
                                  QKeySequence(Qt::Key_Return));
    // This sets the whole shortcut list, so Return is named again beside Enter, which Qt treats as
    // the separate keypad key.
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // Puts PopupMenu1 in place of the text editor's standard menu. The signal gives widget
    // coordinates, while popup needs global ones.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });

    shared::connectGuarded(SpeedButton1, &QToolButton::clicked, this,
                           [this] { SpeedButton1Click(); });
    shared::connectGuarded(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    shared::connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this,
                           [this] { Copiarinformaestcnicas1Click(); });
}

void TF_Erro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    SpeedButton1->setFocus();
}

void TF_Erro::SpeedButton1Click()
{
    // Ends the exec() started in mostra; the module-wide form is only hidden and serves the next
    // error.
    done(QDialog::Accepted);
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    const QStringList linhas = {QStringLiteral("****** Mensagem Exibida ******"),
                                Memo1->toPlainText(), QString(),
                                QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QApplication::clipboard()->setText(linhas.join(u'\n'));
}

// The accounting route needs a database that still answers; without one, an error carrying the
// marker is shown in the ordinary window like the others.
void TF_Erro::Translate(const std::exception &erro)
{
    db::Database *db = m_baseDeDados ? m_baseDeDados() : nullptr;
    // PostgreSQL rejects further statements in a failed transaction until it is rolled back, so
    // the accounting procedures could not run there.
    const bool podePerguntar = db && db->isConnected() && !db->transactionFailed();
    if (podePerguntar && QString::fromUtf8(erro.what()).contains(kMarcaContabil)) {
        inconsistenciasContabeis(*db);
        return;
    }
    if (isVisible()) {
        // An error while this one is still on screen gets a window of its own.
        TF_Erro outra(m_baseDeDados);
        // mostra returns only when the operator closes the window, so the local object lives long
        // enough and the first window keeps its own texts.
        outra.mostra(db, erro);
        return;
    }
    mostra(db, erro);
}

void TF_Erro::mostra(db::Database *db, const std::exception &erro)
{
    // Stored before the window opens, because the copy action reads it while exec() runs and it is
    // also the fallback text below.
    sMensagemTecnica = shared::mensagemTecnica(erro);
    const QString local = shared::mensagemLocal(erro);
    // Without a database the local message is used, and the technical text when that is empty, as
    // for an exception mensagemLocal has no wording for.
    Memo1->setPlainText(db ? shared::mensagemLegivel(*db, erro)
                           : (local.isEmpty() ? sMensagemTecnica : local));
    exec();
}

// The online accounting check lists what is wrong instead of an error window; what it found is
// forgotten afterwards, also when the list fails.
void TF_Erro::inconsistenciasContabeis(db::Database &db)
{
    db::Query(db,
              QStringLiteral("CALL kolva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()"))
        .execSql();
    // Shared by the normal and the failing exit, so that rows from this check do not turn up in
    // the next one.
    auto limpa = [&db] {
        db::Query(
            db, QStringLiteral("CALL kolva_fis.pkg_inconsistencia_contabil__zera_inconsistencia()"))
            .execSql();
        db::Query(db, QStringLiteral("DELETE FROM kolva_fis.inconsistencia_contabilizacao"))
            .execSql();
    };
    try {
        // Declared inside the try block so that the dialog and its query are destroyed before
        // limpa runs, on both exits.
        TF_ProcessarContabilizacaoInconsistencia lista(db, QApplication::activeWindow());
        lista.Q_Inconsistencia.close();
        lista.Q_Inconsistencia.open();
        lista.atualizaGrade();
        // With no rows the dialog is skipped and only the cleanup follows.
        if (!lista.Q_Inconsistencia.isEmpty())
            lista.exec();
    } catch (...) {
        limpa();
        // Passes the original exception on to the caller once the cleanup has succeeded; if limpa
        // throws, its own exception leaves instead.
        throw;
    }
    limpa();
}

} // namespace entry
