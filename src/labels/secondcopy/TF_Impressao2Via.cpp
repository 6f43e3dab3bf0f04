/*
 * Runs the dialog that asks why a box label is to be copied. The caller sets idLoteEntrada and
 * calls exec(), which reads the lot through Q_Etiqueta, fills the detail labels the constructor
 * built from kDetalhes and only then enters the modal loop. The reason code is checked by
 * edtMotivoExit, reached by leaving the box, by Enter, from the search window and from OK, while
 * m_verificando keeps one check from starting inside another. Nothing is printed or stored here:
 * the reason stays in edtMotivo for the caller.
 */
#include "labels/secondcopy/TF_Impressao2Via.h"

#include "db/Query.h"
#include "forms/FormParts.h"
#include "forms/TF_ImpressaoEtiquetasMensagem.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "shared/SharedRoutines.h"
#include "shared/Translation.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>

namespace labels {

namespace {

// The label of a stock lot that has not left the plant nor gone to an order item.
const QStringList kEtiqueta = {
    QStringLiteral(
        "SELECT L.NUMERO_CAIXA, L.NUMERO_CAIXA NUMERO_ETIQUETA, L.NUMERO_CAIXA CODIGO_BARRA,"),
    QStringLiteral(
        "       L.DATA_PRODUCAO, L.PESO, PL.NUMERO_LOTE, L.DATA_VALIDADE, L.QUANTIDADE,"),
    QStringLiteral("       L.TARA_TOTAL, L.EXCLUI_ESTOQUE,"),
    QStringLiteral(
        "       TO_CHAR(P.CODIGO_PRODUTO, 'FM00000') || ' - ' || P.DESCRICAO DESCRICAO_PRODUTO,"),
    QStringLiteral("       P.CODIGO_PRODUTO COD_PRODUTO, P.DESCRICAO,"),
    QStringLiteral(
        "       LENGTH(L.NUMERO_CAIXA) QUANTIDADE_DIGITOS, P.ID_EMBALAGEM, P.REGISTRO_ROTULO,"),
    QStringLiteral(
        "       P.DESCRICAO_MINISTERIO, P.QUANTIDADE_EMBALAGEM, L.TARA_EMBALAGEM PESO_EMBALAGEM,"),
    QStringLiteral("       L.TARA_CAIXA, L.REPROCESSAMENTO, L.PESO + L.TARA_TOTAL PESO_BRUTO,"),
    QStringLiteral("       L.PESO PESO_LIQUIDO,"),
    QStringLiteral("       CASE L.SEGUNDA_VIA WHEN 1 THEN '2ª VIA' ELSE '' END SEGUNDA_VIA,"),
    QStringLiteral("       L.SEQUENCIAL_PRODUTO,"),
    QStringLiteral(
        "       COALESCE(L.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO,"),
    QStringLiteral(
        "       L.ID_LOTE_ENTRADA, L.ID_LOTE_ENTRADA ID_LOTE_ENTRADA_1, L.TIPO_MOVIMENTO,"),
    QStringLiteral("       L.ESPECIE_MOVIMENTO, IT.ID_IDIOMA, L.USUARIO_CRIACAO, L.CANCELADO,"),
    QStringLiteral("       L.ID_LINHA_PRODUCAO, L.ID_LOTE_ANTERIOR, L.ID_TABELA_PCP,"),
    QStringLiteral(
        "       COALESCE(PD.PESAGEM_GERADA_PROCESSO_AUTOM, 0) PESAGEM_GERADA_PROCESSO_AUTOM"),
    QStringLiteral("  FROM KOLVA_PCP.LOTE_ENTRADA L"),
    QStringLiteral("  JOIN KOLVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
    QStringLiteral("  JOIN KOLVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
    QStringLiteral(
        "  LEFT JOIN KOLVA_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE"),
    QStringLiteral("  LEFT JOIN KOLVA_PCP.ITEM_TABELA_PCP IT"),
    QStringLiteral("    ON IT.ID_ITEM_TABELA_PCP = L.ID_ITEM_TABELA_PCP"),
    QStringLiteral(
        "  LEFT JOIN KOLVA_PEC.PESAGEM_DESOSSA PD ON PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"),
    QStringLiteral(" WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA"),
    QStringLiteral("   AND L.EXPEDIDO = 0"),
    QStringLiteral("   AND L.ID_ITEM_PEDIDO_LOTE IS NULL"),
    QStringLiteral(" LIMIT 1"),
};
const QString kMotivos =
    QStringLiteral("SELECT M.ID_MOTIVO_SEGUNDA_VIA \"Código\", M.DESCRICAO \"Descrição\" FROM "
                   "KOLVA_PCP.MOTIVO_SEGUNDA_VIA M ");

// One text covers several causes, because kEtiqueta filters out shipped and allocated lots in its
// WHERE clause and exec() then sees the same empty result as for an unknown lot.
const char *const kInexistente =
    QT_TRANSLATE_NOOP("Messages", "Número de Etiqueta inexistente ou já expedida!\rCaso a etiqueta "
                                  "for expedida, utilize a reimpressão.");
// For a code that was typed but not found; a blank box gets kMotivoObrigatorio instead, and only
// on OK.
const char *const kMotivoNaoLocalizado =
    QT_TRANSLATE_NOOP("Messages", "Motivo Impressão 2ª Via não Localizado!");
const char *const kMotivoObrigatorio =
    QT_TRANSLATE_NOOP("Messages", "É obrigatório informar o motivo da 2ª Via da Etiqueta!");

// The label's details: caption, column, display format, colour.
struct Detalhe
{
    const char *legenda;
    // Must be a column or alias selected by kEtiqueta. It also forms the widget's object name:
    // PESO_BRUTO is shown by the label DB_PESO_BRUTO.
    const char *coluna;
    const char *formato; // "": as the database gives it; else decimals of the number
    const char *cor;
};
// The constructor and exec() both walk this table, so a new detail needs only a row here, provided
// that kEtiqueta selects its column.
const Detalhe kDetalhes[] = {
    {QT_TR_NOOP("Produto"), "DESCRICAO_PRODUTO", "", "blue"},
    {QT_TR_NOOP("Lote"), "NUMERO_LOTE", "", ""},
    {QT_TR_NOOP("Quantidade"), "QUANTIDADE", "0", ""},
    {QT_TR_NOOP("Peso Bruto"), "PESO_BRUTO", "3", ""},
    {QT_TR_NOOP("Tara"), "TARA_TOTAL", "3", ""},
    {QT_TR_NOOP("Peso Líquido"), "PESO_LIQUIDO", "3", "red"},
    {QT_TR_NOOP("Usuário"), "USUARIO_CRIACAO", "", ""},
    {QT_TR_NOOP("Data de Produção"), "DATA_PRODUCAO", "", ""},
    {QT_TR_NOOP("Número de Série"), "NUMERO_CAIXA", "", ""},
};

} // namespace

TF_Impressao2Via::TF_Impressao2Via(QWidget *parent, db::Database *database)
    : forms::TFilter5(parent), m_db(forms::baseDeDados(database))
{
    setObjectName(QStringLiteral("F_Impressao2Via"));
    setWindowTitle(tr("Impressão Segunda Via "));
    SpeedButton2->setFixedSize(76, 30);
    SpeedButton1->setFixedSize(76, 30);

    auto *corpo = new QVBoxLayout(clientArea());
    auto *faixa = new QHBoxLayout();
    auto *rotulo = new QLabel(tr("Motivo"), clientArea());
    rotulo->setObjectName(QStringLiteral("Label1"));
    edtMotivo = new QLineEdit(clientArea());
    edtMotivo->setObjectName(QStringLiteral("edtMotivo"));
    edtMotivo->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    // Lets eventFilter see the box's FocusOut, which is what starts the check when the operator
    // moves on to another control.
    edtMotivo->installEventFilter(this);
    btnMotivo = new QToolButton(clientArea());
    btnMotivo->setObjectName(QStringLiteral("btnMotivo"));
    btnMotivo->setAutoRaise(true);
    btnMotivo->setText(QStringLiteral("..."));
    txtMotivo = new QLabel(QStringLiteral("-"), clientArea());
    txtMotivo->setObjectName(QStringLiteral("txtMotivo"));
    txtMotivo->setStyleSheet(QStringLiteral("color: navy"));
    faixa->addWidget(rotulo);
    faixa->addWidget(edtMotivo);
    faixa->addWidget(btnMotivo);
    faixa->addWidget(txtMotivo, 1);
    corpo->addLayout(faixa);

    auto *grupo = new QGroupBox(tr("Detalhes da Etiqueta"), clientArea());
    grupo->setObjectName(QStringLiteral("GroupBox1"));
    auto *campos = new QFormLayout(grupo);
    for (const Detalhe &d : kDetalhes) {
        auto *valor = new QLabel(grupo);
        // exec() finds the label again by this name, so both places must build it the same way.
        valor->setObjectName(QStringLiteral("DB_") + QLatin1String(d.coluna));
        if (*d.cor)
            valor->setStyleSheet(QStringLiteral("color: ") + QLatin1String(d.cor));
        campos->addRow(tr(d.legenda), valor);
    }
    corpo->addWidget(grupo);

    // Only prepared here; exec() binds the lot and opens it. The query runs on m_db, a reference,
    // so that connection must outlive the dialog.
    Q_Etiqueta = std::make_unique<db::Query>(m_db, kEtiqueta);
    F_ImpressaoEtiquetasMensagem = new forms::TF_ImpressaoEtiquetasMensagem(this);

    connect(btnMotivo, &QToolButton::clicked, this, [this] { btnMotivoClick(); });
}

// Defined here because the header only forward-declares db::Query, and unique_ptr needs the
// complete type to delete it.
TF_Impressao2Via::~TF_Impressao2Via() = default;

// Takes the untranslated text, translates it and blocks until the operator closes the message. The
// one message window is reused for each text, so its buttons are set on every call.
void TF_Impressao2Via::mensagem(const QString &texto)
{
    auto *m = F_ImpressaoEtiquetasMensagem;
    m->Panel1->setCaption(shared::translatedMessage(texto));
    m->SpeedButton1->setVisible(true);
    m->SpeedButton2->setVisible(false);
    m->SpeedButton3->setVisible(false);
    m->exec();
}

int TF_Impressao2Via::exec()
{
    // Closed first so that a second exec() on the same dialog reads the new lot, not the rows of
    // the previous one.
    Q_Etiqueta->close();
    // A null lot is bound as a typed null. In SQL a comparison with null is not true, so no row
    // comes back and the request ends in the message below.
    Q_Etiqueta->setParam(QStringLiteral("ID_LOTE_ENTRADA"),
                         idLoteEntrada.isNull() ? db::Value::null(db::Value::Type::Float)
                                                : db::Value(idLoteEntrada.toDouble()));
    Q_Etiqueta->open();
    if (Q_Etiqueta->isEmpty()) {
        mensagem(QString::fromUtf8(kInexistente));
        return QDialog::Rejected;
    }
    QApplication::beep(); // the OK signal (the dialog's player is disabled)
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (const Detalhe &d : kDetalhes) {
        auto *valor = findChild<QLabel *>(QStringLiteral("DB_") + QLatin1String(d.coluna));
        const db::Field f = Q_Etiqueta->field(QLatin1String(d.coluna));
        // Null values and columns without a format are shown as text. The others get the decimals
        // in formato with Brazilian separators: a PESO_BRUTO of 1234.5 with format "3" becomes
        // "1.234,500", and a QUANTIDADE of 12 with "0" becomes "12".
        valor->setText(f.isNull() || !*d.formato ? f.asString()
                                                 : br.toString(f.asFloat(), 'f', atoi(d.formato)));
    }
    edtMotivo->setFocus();
    return forms::TFilter5::exec();
}

void TF_Impressao2Via::btnMotivoClick()
{
    // The box takes the focus before the search opens, so typing continues there once the search
    // is closed or cancelled.
    edtMotivo->setFocus();
    forms::TF_PesquisaGlobal5 local;
    // Uses the shared search window when there is one; otherwise the local one, which lives only
    // for this call.
    forms::TF_PesquisaGlobal5 *pesquisa =
        forms::F_PesquisaGlobal5 ? forms::F_PesquisaGlobal5 : &local;
    // The search must read the same connection as edtMotivoExit, or a reason picked there might
    // not be found by the check.
    pesquisa->setDatabase(&m_db);
    const QVariant valor = pesquisa->Open(kMotivos, 1, 2, 3, forms::pgWordSearch);
    if (valor.isNull())
        return; // cancelled: the reason stays as it was
    edtMotivo->setText(valor.toString());
    // Setting the text by code moves no focus and so triggers no check; this call is what fills in
    // the description.
    edtMotivoExit();
}

// Looks the code up and shows its description. A blank box or "0" also returns true, so the
// operator can leave the box empty; SpeedButton2Click is where a reason becomes mandatory.
bool TF_Impressao2Via::edtMotivoExit()
{
    // A check is already running, or OK has finished its own: the nested call reports no objection
    // and shows no second message.
    if (m_verificando)
        return true;
    m_verificando = true;
    const QString texto = edtMotivo->text();
    const QString codigo = texto.trimmed();
    bool valido = true;
    if (codigo.isEmpty() || texto == QLatin1String("0")) {
        txtMotivo->clear();
        edtMotivo->clear();
    } else {
        bool numero = false;
        // "12" gives the key 12. "12a" leaves numero false, so the look-up is skipped and the code
        // is reported as not located.
        const qint64 chave = codigo.toLongLong(&numero);
        // a code that is not a number names no reason
        const QVariant descricao =
            numero ? shared::BuscaValor(m_db, QStringLiteral("KOLVA_PCP.MOTIVO_SEGUNDA_VIA"),
                                        QStringLiteral("DESCRICAO"),
                                        QStringLiteral("ID_MOTIVO_SEGUNDA_VIA"), {}, chave)
                   : QVariant();
        if (!descricao.isNull()) {
            txtMotivo->setText(descricao.toString());
        } else {
            mensagem(QString::fromUtf8(kMotivoNaoLocalizado));
            // Only the description is cleared. The wrong code stays in the box, with the focus,
            // for the operator to correct.
            txtMotivo->clear();
            edtMotivo->setFocus();
            valido = false;
        }
    }
    m_verificando = false;
    return valido;
}

// Closes with OK only after two tests: the code must pass edtMotivoExit, and the box must not be
// blank.
void TF_Impressao2Via::SpeedButton2Click()
{
    // The check has already shown its message and put the focus back, so nothing more is said
    // here.
    if (!edtMotivoExit())
        return;
    // Read after the check, not before, because the check empties the box when it holds "0".
    const QString texto = edtMotivo->text();
    if (!texto.trimmed().isEmpty() && texto != QLatin1String("0")) {
        m_verificando = true; // checked: leaving the box for OK checks nothing again
        forms::TFilter5::SpeedButton2Click();
        m_verificando = false;
        return;
    }
    // Reached only with an empty box, which the check accepts.
    mensagem(QString::fromUtf8(kMotivoObrigatorio));
    edtMotivo->setFocus();
}

// Handles F3 and Enter in the reason box; the remaining keys go to the base form. Returning true
// ends the handling here.
bool TF_Impressao2Via::FormKeyPress(QWidget *alvo, QKeyEvent *tecla)
{
    if (alvo == edtMotivo && tecla->key() == Qt::Key_F3) {
        btnMotivoClick();
        return true;
    }
    if (alvo == edtMotivo && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
        // With an unknown reason Enter stops here and the base form does not see it; with a known
        // or blank one it goes on as usual.
        if (!edtMotivoExit())
            return true;
    }
    return forms::TFilter5::FormKeyPress(alvo, tecla);
}

bool TF_Impressao2Via::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the box for another control of the dialog checks the reason; a window shown over
    // it or the dialog closing does not.
    if (watched == edtMotivo && event->type() == QEvent::FocusOut) {
        // The reason tells a move by the operator from one made by the program: setFocus() without
        // an argument reports OtherFocusReason, and a change of active window has its own reason,
        // so neither starts a check.
        const Qt::FocusReason razao = static_cast<QFocusEvent *>(event)->reason();
        if (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason ||
            razao == Qt::MouseFocusReason || razao == Qt::ShortcutFocusReason)
            edtMotivoExit();
    }
    // The event is passed on whatever the check found, so the box still processes its loss of
    // focus.
    return forms::TFilter5::eventFilter(watched, event);
}

} // namespace labels
