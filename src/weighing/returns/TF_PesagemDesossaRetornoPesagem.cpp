// The return screen's work: the product and label look-ups, reading a label (typed codes
// padded), the scale's frames, and the confirmation that checks and records a return.
#include "weighing/returns/TF_PesagemDesossaRetorno.h"

#include "db/DatabaseError.h"
#include "db/Query.h"
#include "db/Value.h"
#include "devices/ClientSocket.h"
#include "devices/ComDataPacket.h"
#include "devices/ComPort.h"
#include "forms/MessageBoxes.h"
#include "forms/TF_Mensagem.h"
#include "forms/TF_MensagemPadrao.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "shared/ErrorText.h"
#include "shared/Translation.h"
#include "weighing/labelreading/LabelCode.h"
#include "weighing/labelreading/LabelData.h"
#include "weighing/returns/ReturnRules.h"
#include "weighing/returns/ReturnStatements.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace weighing::returns {

namespace {

constexpr int kFonteMensagem = 24;
constexpr int kFonteEtiqueta = 16;

QString texto(const db::Value &v)
{
    const QVariant q = v.toVariant();
    if (q.typeId() == QMetaType::QDate)
        return q.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (q.typeId() == QMetaType::QDateTime)
        return q.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    return q.toString();
}

} // namespace

std::optional<int> TF_PesagemDesossaRetorno::digitosDoLayout(int tamanho)
{
    const auto itens =
        labelreading::localizaParametros(m_db, tamanho, QStringLiteral("NUMERO_CAIXA"));
    if (itens.isEmpty())
        return std::nullopt;
    return itens.first().qtdDigitos;
}

void TF_PesagemDesossaRetorno::btnProdutoClick()
{
    if (!btnProduto->isEnabled())
        return;
    forms::TF_PesquisaGlobal5 proprio(this);
    forms::TF_PesquisaGlobal5 *dialogo =
        forms::F_PesquisaGlobal5 ? forms::F_PesquisaGlobal5 : &proprio;
    dialogo->setDatabase(&m_db);
    dialogo->setParametro(QStringLiteral("ID_TABELA_PCP"), m_contexto.idTabelaPcp);
    const QVariant codigo = dialogo->Open(sql::produtosDaTabela(), 1, 2, 1, forms::pgWordSearch);
    if (codigo.isNull())
        return;
    edtProduto->setText(codigo.toString());
    edtProdutoExit();
}

void TF_PesagemDesossaRetorno::edtProdutoExit()
{
    const QString codigo = edtProduto->text().trimmed();
    if (codigo.isEmpty()) {
        lblDescricaoProduto->clear();
        return;
    }
    bool numero = false;
    codigo.toLongLong(&numero);
    std::optional<qint64> ordemDoProduto;
    if (numero) {
        db::Query q(m_db, sql::produtoDaTabela());
        q.setParam("ID_TABELA_PCP", m_contexto.idTabelaPcp);
        q.setParam("CODIGO_PRODUTO", codigo);
        q.open();
        if (!q.isEmpty()) {
            lblDescricaoProduto->setText(q.field("DESCRICAO").asString());
            ordemDoProduto = q.field("ID_ORDEM_PRODUCAO").asInteger();
        }
    }
    if (!ordemDoProduto) {
        forms::showWarning(this, QString::fromUtf8(kMsgProdutoNaoLocalizado));
        lblDescricaoProduto->clear();
        return;
    }
    // The product chooses which order of the plan table the returns belong to: the screen's
    // own order, never the board's current row (the station keeps its order).
    m_contexto.idOrdemProducao = *ordemDoProduto;
    Atualiza_Grids();
}

void TF_PesagemDesossaRetorno::btnEtiquetaClick()
{
    if (!btnEtiqueta->isEnabled())
        return;
    const QString produto = edtProduto->text().trimmed();
    if (produto.isEmpty()) {
        forms::showWarning(this, QString::fromUtf8(kMsgInformeProduto));
        return;
    }
    forms::TF_PesquisaGlobal5 proprio(this);
    forms::TF_PesquisaGlobal5 *dialogo =
        forms::F_PesquisaGlobal5 ? forms::F_PesquisaGlobal5 : &proprio;
    dialogo->setDatabase(&m_db);
    dialogo->setParametro(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem());
    dialogo->setParametro(QStringLiteral("CODIGO_PRODUTO"), produto);
    const QVariant serial = dialogo->Open(sql::caixasDaOrdem(), 1, 1, 1, forms::pgWordSearch);
    if (serial.isNull())
        return;
    edtManualID->setText(serial.toString());
    edtManualIDExit();
}

void TF_PesagemDesossaRetorno::ComDataPacketLeitorPacket(const QString &pacote)
{
    CodBarra = labelreading::aparado(pacote);
    if (CodBarra.isEmpty())
        return;
    const bool serial = parametroPeriferico.TipoLeitor == u"S" && ComPortLeitor->connected();
    if (serial)
        ComPortLeitor->setDiscardNull(true);
    edtManualID->setText(CodBarra);
    edtManualIDExit();
    focusNextChild();
    if (serial && ComPortLeitor->connected()) {
        ComPortLeitor->clearBuffer(true, true);
        ComPortLeitor->setDiscardNull(false);
    }
    lblMensagem->clear();
}

void TF_PesagemDesossaRetorno::edtManualIDExit()
{
    const QString digitado = edtManualID->text().trimmed();
    if (digitado.isEmpty())
        return;
    CodBarra = digitado;
    // Only typed codes are padded; a reader's code is read as it came.
    if (chkManual->isChecked() && codigoDigitadoACompletar(CodBarra)) {
        const int tamanho = int(CodBarra.size());
        const QString completo = completaCodigoDigitado(CodBarra, digitosDoLayout(tamanho));
        if (completo != CodBarra) {
            qtd_dig = kTamanhoCodigoRetorno - tamanho;
            edtManualID->setText(completo);
        }
    }
    LerEtiquetaRetorno(edtManualID->text().trimmed());
    if (EtiquetaRejeitada) {
        ReiniciarTela();
        if (edtManualID->isVisible() && edtManualID->isEnabled())
            edtManualID->setFocus(Qt::OtherFocusReason);
    }
}

void TF_PesagemDesossaRetorno::LerEtiquetaRetorno(const QString &codigo)
{
    EtiquetaRejeitada = false;
    balanca.Pesando = false;
    caixa = caixaLida(m_db, codigo, ordem());
    if (!caixa) {
        forms::ExibeMensagem(QString::fromUtf8(kMsgEtiquetaInvalida), kFonteEtiqueta);
        EtiquetaRejeitada = true;
    }
    const qint64 tabela = caixa ? caixa->idTabelaPcpProducao : 0;
    if (tabela != 0) {
        if (!tabelaAtiva(m_db, tabela)) {
            forms::MostraMensagemPadrao(
                msgTabelaInativa(tabela, caixa->descricaoLinha, texto(caixa->dataProgramacao)),
                kFonteMensagem, true);
            EtiquetaRejeitada = true;
        }
    } else {
        forms::ExibeMensagem(QString::fromUtf8(kMsgOrdemNaoEncontrada), kFonteEtiqueta);
        EtiquetaRejeitada = true;
    }
    if (caixa && !EtiquetaRejeitada) {
        txtDataProducao->setText(texto(caixa->dataProducao));
        txtDataValidade->setText(texto(caixa->dataValidade));
        txtPesoEtiqueta->setText(db::formatGrams(caixa->pesoDesossa));
    }
    balanca.Pesando = !erro;
}

void TF_PesagemDesossaRetorno::ComDataPacketBalancaPacket(const QString &pacote)
{
    if (parametroPeriferico.TerminalSemPortaSerial != 0)
        return;
    // Only an answer to a reading the operator asked for confirms.
    const bool pedido = balanca.Pesando;
    LeituraGenerica(pacote);
    if (balanca.sobDemanda() && pedido)
        btnConfirmaClick(ComDataPacketBalanca);
}

void TF_PesagemDesossaRetorno::ssClientBalancaRead(const QString &quadro)
{
    LeituraGenerica(quadro);
}

void TF_PesagemDesossaRetorno::LeituraGenerica(const QString &quadro)
{
    try {
        const auto leitura = balanca.ler(quadro, taraGramas(), chkPesagemAuto->isChecked());
        if (!leitura)
            return;
        PesoLiquidoAtual = leitura->liquido;
        txtPesoBruto->setText(db::formatGrams(leitura->bruto));
        txtTara->setText(u'-' + db::formatGrams(taraGramas()));
        txtPesoLiquido->setText(db::formatGrams(leitura->liquido));
        aplicaLeitura(*leitura);
    } catch (const std::exception &e) {
        forms::showError(this,
                         shared::translatedMessage(QString::fromUtf8(kMsgErroPesagemGenerica)) +
                             shared::mensagemLocal(e));
    }
}

void TF_PesagemDesossaRetorno::aplicaLeitura(const ReturnScale::Leitura &l)
{
    if (!l.botao)
        return;
    if (*l.botao == ReturnScale::Botao::Ocioso) {
        botaoOcioso();
        return;
    }
    LedConfirma->setStyleSheet(QStringLiteral("background: lime;"));
    btnConfirma->setEnabled(true);
    if (*l.botao == ReturnScale::Botao::Confirmar)
        btnConfirma->click();
}

void TF_PesagemDesossaRetorno::recusa(const QString &mensagem, bool daEtiqueta)
{
    forms::MostraMensagemPadrao(mensagem, kFonteMensagem, true);
    erro = true;
    if (daEtiqueta)
        erro_codigo_barras = true;
}

bool TF_PesagemDesossaRetorno::checa()
{
    const qint64 tara = taraGramas();
    valor_tara = tara;
    if (tara < 0) {
        recusa(msgTaraNegativa(tara), true);
        return false;
    }
    // A label typed but not read (its field never left) is no label either.
    if (edtManualID->text().trimmed().isEmpty() || !caixa) {
        recusa(QString::fromUtf8(kMsgSemCodigoBarras), true);
        return false;
    }
    if (edtProduto->text().trimmed().isEmpty()) {
        recusa(QString::fromUtf8(kMsgSemProduto), true);
        return false;
    }
    if (PesoLiquidoAtual <= 0) {
        recusa(QString::fromUtf8(kMsgPesoZerado), false);
        return false;
    }
    const qint64 retornado = pesoRetornado(m_db, caixa->idLoteEntrada);
    if (!retornoCabe(caixa->pesoDesossa, retornado, PesoLiquidoAtual)) {
        recusa(msgPesoRetornoExcedido(caixa->pesoDesossa, retornado + PesoLiquidoAtual), true);
        return false;
    }
    return true;
}

void TF_PesagemDesossaRetorno::grava()
{
    ReturnInput d;
    d.idOrdemProducao = ordem();
    d.caixa = *caixa;
    d.liquido = PesoLiquidoAtual;
    d.tara = taraGramas();
    d.pecas = edtPecas->value();
    d.nomeTerminal = m_contexto.nomeTerminal;
    d.linha = m_contexto.linha;
    try {
        gravarRetorno(m_db, d, [&](const RecordedReturn &r) { imprimeRetorno(d.caixa, r); });
        lblMensagem->setText(msgGravado(edtManualID->text(), PesoLiquidoAtual));
    } catch (const ReturnRefused &e) {
        recusa(e.mensagem(), true);
    } catch (const std::exception &e) {
        // Nothing was written: the transaction rolled back as a whole.
        erro = true;
        forms::MostraMensagemPadrao(shared::mensagemLegivel(m_db, e), 12, true);
        ReiniciarTela();
    }
}

void TF_PesagemDesossaRetorno::btnConfirmaClick(QObject *sender)
{
    erro = false;
    erro_codigo_barras = false;
    if (balanca.sobDemanda() && sender != ComDataPacketBalanca) {
        if (pesagemAberta()) {
            balanca.Nova_Pesagem = true;
            balanca.Pesando = true;
            if (ComPortBalanca->connected())
                ComPortBalanca->writeStr(
                    QByteArray(1, char(parametroPeriferico.ComandoLeituraPrix)));
        } else {
            forms::MostraMensagemPadrao(QString::fromUtf8(kMsgAbrirPesagem), 27, true);
            erro = true;
            erro_codigo_barras = true;
        }
        return;
    }
    if (sender == ComDataPacketBalanca) {
        lblAguardandoPesagem->hide();
        QApplication::processEvents();
    }
    const bool valido = checa();
    if (valido && btnConfirma->isEnabled() && !Estorno)
        grava();
    if (btnConfirma->isEnabled() && !Estorno) {
        botaoOcioso();
        balanca.Nova_Pesagem = false;
        SomOK();
        edtManualID->clear();
        if (erro_codigo_barras ||
            (edtManualID->isVisible() && edtManualID->isEnabled() && !edtManualID->isReadOnly() &&
             parametroPeriferico.TipoLeitor == u"L"))
            edtManualID->setFocus(Qt::OtherFocusReason);
    }
    const QString mensagem = lblMensagem->text();
    ReiniciarTela();
    // The line that tells the return was recorded stays until the next reading.
    lblMensagem->setText(mensagem);
}

} // namespace weighing::returns
