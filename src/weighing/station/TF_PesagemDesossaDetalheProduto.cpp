// The station's product step: the product field checked against the order when it is left or
// a product is chosen in the lookup, its description, movement kind and tares.
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include "forms/FieldExit.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/station/StationProduct.h"
#include "weighing/station/StationScreenStatements.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace weighing {

using namespace station;

void TF_PesagemDesossaDetalhe::ligaProduto()
{
    new forms::FieldExit(Edit3, [this] { Edit3Exit(); });
}

sql::ProductFilter TF_PesagemDesossaDetalhe::filtroProduto(bool FiltroPesquisa) const
{
    sql::ProductFilter f;
    f.filtroPesquisa = FiltroPesquisa;
    f.versaoControleEstoque = estado.versaoControleEstoque;
    f.utilizaRendimento = estado.utiliza_rendimento;
    f.exigeMateriaPrimaOP = estado.exigeMateriaPrimaOP;
    f.reclasProdutos = parametroBoard("RECLAS_PRODUTOS_ENTR_DESOSSA");
    f.permitirSubstituicao = int(linha("PERMITIR_SUBST_MP_ENT_PROD").asInteger());
    f.idTabelaPcp = ordem("ID_TABELA_PCP").asInteger();
    f.codigoProdutoOrdem = ordem("CODIGO_PRODUTO").asInteger();
    f.idFamilia = familia();
    return f;
}

QString TF_PesagemDesossaDetalhe::sqlBuscaProduto(bool FiltroPesquisa)
{
    return sql::buscaProduto(filtroProduto(FiltroPesquisa));
}

// The product lookup: the chosen code goes into the product field and the product step runs.
void TF_PesagemDesossaDetalhe::SpeedButton1Click()
{
    const QString texto = sqlBuscaProduto(true);
    if (texto.isEmpty())
        return;
    abreLookup(texto, [this](const QVariant &codigo) {
        Edit3->setText(codigo.toString());
        if (codigo.toString().trimmed() == u"0")
            return;
        codigoProdutoOld = 0; // chosen again: its tares are loaded again
        Edit3Exit();
    });
}

// Leaving the product field: a product the order does not take is refused here, before any
// weight is taken; an accepted one shows its description and brings its tares. Leaving the
// field again with the same product changes nothing (a tare typed since stays).
void TF_PesagemDesossaDetalhe::Edit3Exit()
{
    const QString codigo = Edit3->text().trimmed();
    if (codigo.isEmpty() || codigo == u"0") {
        Label13->clear();
        codigoProdutoOld = 0;
        return;
    }
    if (codigo.toLongLong() == codigoProdutoOld && codigoProdutoOld != 0)
        return;
    estado.v_erro = false;
    const ProductCheck r = checaProduto(m_db, filtroProduto(false), codigo,
                                        ordem("DESC_FAMILIA").asString(), estado.erroUSB);
    if (r.recusa) {
        recusaProduto(*r.recusa);
        return;
    }
    const AcceptedProduct &p = *r.produto;
    codigoProdutoOld = p.codigo.toLongLong();
    Label13->setText(p.descricao);
    estado.vFormaMovimentacao = p.formaMovimentacao;
    habilitaPaineisTara(p.codigo);
    SelecionarRecipienteAnterior();
    setTaraRecipiente();
    aplicaTarasDoProduto(p.taraCarretilha, p.taraBalancim, p.taraGancheira);
    // Lots listed by product are read with the label reading.
    btnOp->setVisible(p.formaMovimentacao == u"L");
    // Without yield no lot is asked for: the product is what lets the weighing open.
    if (estado.utiliza_rendimento != 1 &&
        (estado.formaEntrada == Balanca || estado.formaEntrada == Manual))
        SpeedButton10->setEnabled(true);
    if (Edit6->isEnabled() && Edit6->isVisibleTo(this))
        Edit6->setFocus(Qt::OtherFocusReason);
}

void TF_PesagemDesossaDetalhe::recusaProduto(const ProductRefusal &recusa)
{
    codigoProdutoOld = 0;
    estado.v_erro = true;
    if (recusa.limpaEntrada) {
        estado.ValidandoPallet = false;
        Edit6->clear();
        estado.CodBarra.clear();
        Edit6->setEnabled(true);
        LimpaDados();
        estado.Nova_Pesagem = true;
    }
    if (!recusa.texto.isEmpty())
        mensagemGrande(recusa.texto, recusa.tamanhoFonte);
    Edit3->clear();
    Label13->clear();
    if (Edit3->isEnabled() && !Edit3->isReadOnly())
        Edit3->setFocus(Qt::OtherFocusReason);
}

} // namespace weighing
