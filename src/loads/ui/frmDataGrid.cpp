#include "loads/ui/frmDataGrid.h"

#include "arquivos/Trecho.h"
#include "controls/NumberBox.h"
#include "controls/ui/FiltroNumerico.h"
#include "controls/ui/JanelaPrincipal.h"
#include "loads/ui/ESTCARGAS.h"
#include "loads/ui/FigurasDataGrid.h"
#include "model/ModuleVAR.h"
#include "model/TextoGuardado.h"
#include "model/ui/Associacoes.h"
#include "platform/Mensagens.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>

namespace {
// The editor may be gone by then: nothing of it is reached.
void cargasAFrente()
{
    if (Carregada<ESTCARGAS>())
        JanelaPrincipal::Atual().TrazAFrente(Janela<ESTCARGAS>());
}

// The window is laid out from its twips, a little larger so the grid can be read.
int px(int twips)
{
    return twips * 8 / 75; // 1.6 pixels for every 15 twips
}

const char* const Arranjo = "arranjo";
const char* const Estado = "EstadoBotaoDG";
const char* const Pressao = "pressionado";

QString textoDoErro(const BancoCargas::Erro& e)
{
    return QStringLiteral("Error:") + QString::number(e.numero) + QStringLiteral(" ") + e.texto;
}
} // namespace

frmDataGrid::frmDataGrid()
{
    setObjectName(QStringLiteral("frmDataGrid"));
    setModal(true);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* menu = new QMenuBar(this);
    auto item = [menu](const char* nome, const char* legenda) {
        QAction* a = menu->addAction(QString::fromUtf8(legenda));
        a->setObjectName(QString::fromLatin1(nome));
        return a;
    };
    mNew = item("mNew", "&Novo");
    mEdit = item("mEdit", "&Editar");
    mDel = item("mDel", "E&xcluir");
    mSave = item("mSave", "&Salvar");
    mCancel = item("mCancel", "&Cancelar");
    mSave->setEnabled(false);
    mCancel->setEnabled(false);
    coluna->setMenuBar(menu);

    auto* corpo = new QWidget;
    // The window widens: the grid follows its width.
    corpo->setMinimumWidth(px(3450));
    corpo->setFixedHeight(px(3165));
    coluna->addWidget(corpo);
    corpo->setMouseTracking(true);
    corpo->installEventFilter(this);

    DGBar = new QWidget(corpo);
    DGBar->setObjectName(QStringLiteral("DGBar"));
    DGBar->setGeometry(0, 0, px(3450), px(375));
    DGBar->setMouseTracking(true);
    DGBar->installEventFilter(this);
    const char* nomes[] = {"DGNew", "DGEdit", "DGDel", "DGSave", "DGCancel"};
    const char* arranjos[] = {"New", "Edit", "Del", "Save", "Cancel"};
    const char* dicas[] = {"Novo", "Editar", "Excluir", "Salvar", "Cancelar"};
    const int estados[] = {1, 1, 1, 3, 3};
    QLabel** botoes[] = {&DGNew, &DGEdit, &DGDel, &DGSave, &DGCancel};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QLabel(DGBar);
        b->setObjectName(QString::fromLatin1(nomes[i]));
        b->setProperty(Arranjo, QString::fromLatin1(arranjos[i]));
        b->setGeometry(px(360 + 600 * i), px(60), px(240), px(240));
        b->setAlignment(Qt::AlignCenter);
        b->setToolTip(QString::fromLatin1(dicas[i]));
        b->setMouseTracking(true);
        b->installEventFilter(this);
        *botoes[i] = b;
        PicADM(b, estados[i]);
    }

    grdDataGrid = new QTableWidget(0, 2, corpo);
    grdDataGrid->setObjectName(QStringLiteral("grdDataGrid"));
    grdDataGrid->setGeometry(0, px(480), px(3450) - px(120) / 2, px(1335));
    grdDataGrid->setHorizontalHeaderLabels({QStringLiteral("Descrição"), QStringLiteral("Valor")});
    grdDataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    grdDataGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdDataGrid->verticalHeader()->setDefaultSectionSize(20);
    grdDataGrid->setMouseTracking(true);
    grdDataGrid->viewport()->installEventFilter(this);
    // Typed keys pass the value column's filter; nothing reaches the records.
    grdDataGrid->setItemDelegateForColumn(1, new DelegadoNumerico(QStringLiteral("999,99"), QString(), grdDataGrid));

    Label1 = new QLabel(QStringLiteral("Descrição"), corpo);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(px(120), px(1920));
    Text1 = new QLineEdit(corpo);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(px(120), px(2280), px(1815) + px(500), 22);
    Label2 = new QLabel(QStringLiteral("Valor"), corpo);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(px(2520), px(1920));
    Text2 = new QLineEdit(corpo);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(px(2520), px(2280), px(855), 22);
    // Typed and pasted like the load boxes of the loads window.
    FiltroNumerico::Instala(Text2, QStringLiteral("999,99"), QStringLiteral("999,99"));
    mostraCaixas(false);
    auto* linha = new QFrame(corpo);
    linha->setObjectName(QStringLiteral("Line1"));
    linha->setFrameShape(QFrame::HLine);
    linha->setGeometry(0, px(2640), px(3450), 3);
    Command1 = new QPushButton(QStringLiteral("&Ok"), corpo);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(px(120), px(2760), px(1770), px(375));
    Command2 = new QPushButton(QStringLiteral("&Cancelar"), corpo);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(px(2160), px(2760), px(1215), px(375));

    connect(Text1, &QLineEdit::textChanged, this, [this] {
        if (!descricaoDigitada()) {
            PicADM(DGSave, 3);
            mSave->setEnabled(false);
            return;
        }
        DescChange = true;
        if (!Text2->text().isEmpty()) {
            PicADM(DGSave, 1);
            mSave->setEnabled(true);
        }
    });
    connect(Text2, &QLineEdit::textChanged, this, [this] {
        const bool ambas = descricaoDigitada() && !Text2->text().isEmpty();
        PicADM(DGSave, ambas ? 1 : 3);
        mSave->setEnabled(ambas);
        if (ambas)
            ValChange = true;
    });
    connect(mNew, &QAction::triggered, this, [this] {
        if (EstadoBotaoDG(DGNew) != 3)
            pressiona(DGNew, true);
        incluir();
    });
    connect(mEdit, &QAction::triggered, this, [this] {
        if (EstadoBotaoDG(DGEdit) != 3)
            pressiona(DGEdit, true);
        alterar();
    });
    connect(mDel, &QAction::triggered, this, &frmDataGrid::confirmaExclusao);
    connect(mSave, &QAction::triggered, this, &frmDataGrid::salvar);
    connect(mCancel, &QAction::triggered, this, &frmDataGrid::cancelar);
    // Either way the loads window comes to the front of the main window's children, whichever was
    // active before the editor opened.
    connect(Command1, &QPushButton::clicked, this, [this] {
        selecionar();
        cargasAFrente();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (close())
            cargasAFrente();
    });
}

int frmDataGrid::EstadoBotaoDG(const QLabel* pic)
{
    return pic->property(Estado).toInt();
}

bool frmDataGrid::Pressionado(const QLabel* pic) const
{
    return pic->property(Pressao).toBool();
}

void frmDataGrid::pressiona(QLabel* pic, bool pressionado)
{
    pic->setProperty(Pressao, pressionado);
    pic->setFrameStyle(pressionado ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

void frmDataGrid::PicADM(QLabel* pic, int op)
{
    if (op == 2 && EstadoBotaoDG(pic) != 1)
        return;
    if (op == 0) {
        pic->clear();
        pic->hide();
    } else {
        pic->show();
        pic->setPixmap(FiguraDataGrid(pic->property(Arranjo).toString(), op));
    }
    pic->setProperty(Estado, op);
}

void frmDataGrid::DGBarMouseMove()
{
    for (QLabel* b : {DGNew, DGEdit, DGDel, DGSave, DGCancel})
        PicADM(b, EstadoBotaoDG(b) == 3 ? 3 : 1);
}

void frmDataGrid::menus(bool novo, bool editar, bool excluir, bool salvar, bool cancelar)
{
    mNew->setEnabled(novo);
    mEdit->setEnabled(editar);
    mDel->setEnabled(excluir);
    mSave->setEnabled(salvar);
    mCancel->setEnabled(cancelar);
}

void frmDataGrid::mostraCaixas(bool mostrar)
{
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Label2),
             static_cast<QWidget*>(Text2)})
        w->setVisible(mostrar);
}

void frmDataGrid::preencheGrade(int atual)
{
    grdDataGrid->setRowCount(dados.RecordCount());
    for (int i = 0; i < dados.RecordCount(); ++i) {
        const BancoCargas::Registro& r = dados.Item(i);
        auto* descricao = new QTableWidgetItem(r.descricao);
        // A description longer than its cell is read whole here.
        descricao->setToolTip(r.descricao);
        grdDataGrid->setItem(i, 0, descricao);
        auto* valor = new QTableWidgetItem(NumberBox::TextoDoNumero(float(r.valor)));
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdDataGrid->setItem(i, 1, valor);
    }
    if (dados.RecordCount() > 0)
        grdDataGrid->setCurrentCell(qBound(0, atual, dados.RecordCount() - 1), 0);
    // Descriptions that differ only past the column's width read alike: the window widens to the longest one,
    // as far as the screen allows.
    const QAbstractItemView* vista = grdDataGrid;
    const int largura = vista->sizeHintForColumn(0) + grdDataGrid->columnWidth(1)
        + grdDataGrid->verticalHeader()->sizeHint().width() + grdDataGrid->verticalScrollBar()->sizeHint().width()
        + 2 * grdDataGrid->frameWidth() + px(120) / 2;
    const int tela = screen()->availableGeometry().width();
    grdDataGrid->parentWidget()->setMinimumWidth(qMax(px(3450), qMin(largura, tela)));
}

bool frmDataGrid::descricaoDigitada() const
{
    return !BancoCargas::DescricaoGuardada(Text1->text()).isEmpty();
}

int frmDataGrid::posicaoAtual() const
{
    return qMax(0, grdDataGrid->currentRow());
}

bool frmDataGrid::AbreTabela()
{
    const BancoCargas::Erro e = dados.Abre(gsDatabaseName, gsRecordSource);
    if (e.numero != 0) {
        Mensagens::Atual().Simples(QStringLiteral("Tessarindo"), textoDoErro(e));
        Janelas::Descarrega(this);
        return false;
    }
    preencheGrade();
    if (dados.RecordCount() == 0) {
        PicADM(DGDel, 3);
        PicADM(DGEdit, 3);
        mDel->setEnabled(false);
        mEdit->setEnabled(false);
    }
    setWindowTitle(gsRecordSource);
    return true;
}

void frmDataGrid::limitaDescricao(const QString& mostrada)
{
    const int campo = dados.TamanhoDescricao();
    // A longer description stored from elsewhere shows whole, to be shortened before it is saved.
    constexpr int semLimite = 32767; // the box's own default
    Text1->setMaxLength(campo > 0 ? qMax(campo, int(mostrada.size())) : semLimite);
}

void frmDataGrid::incluir()
{
    mostraCaixas(true);
    limitaDescricao();
    Text1->clear();
    Text2->clear();
    PicADM(DGNew, 2);
    PicADM(DGEdit, 3);
    PicADM(DGDel, 3);
    PicADM(DGCancel, 1);
    mEdit->setEnabled(false);
    mDel->setEnabled(false);
    mCancel->setEnabled(true);
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    Text1->setFocus();
    Add = true;
}

void frmDataGrid::alterar()
{
    if (dados.RecordCount() == 0)
        return;
    mostraCaixas(true);
    const BancoCargas::Registro& r = dados.Item(posicaoAtual());
    limitaDescricao(r.descricao);
    Text1->setText(r.descricao);
    Text2->setText(NumberBox::TextoDoNumero(float(r.valor)));
    PicADM(DGNew, 3);
    PicADM(DGDel, 3);
    PicADM(DGEdit, 2);
    PicADM(DGCancel, 1);
    PicADM(DGSave, 1);
    mNew->setEnabled(false);
    mDel->setEnabled(false);
    mSave->setEnabled(true);
    mCancel->setEnabled(true);
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    Text1->setFocus();
    grdDataGrid->setEnabled(false);
    DescChange = ValChange = Add = false;
}

void frmDataGrid::recusa(const QString& mensagem)
{
    Mensagens::Atual().Simples(QStringLiteral("Tessarindo"), mensagem);
    grdDataGrid->setEnabled(true);
    cancelar();
}

void frmDataGrid::salvar()
{
    PosicaoGuardada = posicaoAtual();
    // Judged as typed: simplifying would make a blank of a control character.
    if (const QString digitada = Text1->text(); TextoGuardado::ComControle(digitada))
        return recusa(QStringLiteral("A descrição \"%1\" contém caracteres de controle.Operação Cancelada.")
                          .arg(Trecho(digitada)));
    const QString descricao = BancoCargas::DescricaoGuardada(Text1->text());
    if (descricao.isEmpty())
        return recusa(QStringLiteral("A descrição não pode ficar em branco.Operação Cancelada."));
    // Upper case may lengthen a description that fitted the box.
    if (const int campo = dados.TamanhoDescricao(); campo > 0 && descricao.size() > campo)
        return recusa(QStringLiteral("A descrição deve ter no máximo %1 caracteres.Operação Cancelada.").arg(campo));
    // A value that is no number, negative or beyond a single is refused: nothing is stored.
    const double lido = NumberBox::ValorNumerico(Text2->text(), 15);
    if (!NumberBox::TextoNumerico(Text2->text()) || lido > std::numeric_limits<float>::max())
        return recusa(QStringLiteral("O valor deve ser um número.Operação Cancelada."));
    if (lido < 0)
        return recusa(QStringLiteral("O valor não pode ser negativo.Operação Cancelada."));
    const float valor = float(lido);
    const int achado = dados.ProcuraDescricao(descricao);
    // An edit that keeps the record's own description, even retyped, changes at most its value: with nothing
    // changed there is nothing to store and nothing to refuse.
    const bool propria = !Add && achado == PosicaoGuardada;
    if (propria && dados.Item(achado).descricao == descricao && float(dados.Item(achado).valor) == valor)
        return cancelar();
    if (!propria && !((!DescChange && ValChange) || achado < 0))
        return recusa(QStringLiteral("Este registro já existe.Operação Cancelada."));
    const BancoCargas::Erro e
        = Add ? dados.Adiciona(descricao, valor) : dados.Altera(PosicaoGuardada, descricao, valor);
    if (e.numero != 0)
        return recusa(textoDoErro(e));
    if (const BancoCargas::Erro e = dados.Requery(); e.numero != 0)
        Mensagens::Atual().Simples(QStringLiteral("Tessarindo"), textoDoErro(e));
    // The stored record stays selected, so the next command acts on it and not on the first.
    preencheGrade(dados.ProcuraDescricao(descricao));
    PosicaoGuardada = posicaoAtual();
    // Browsing by what the table read back holds: a failed reading leaves nothing to edit or delete.
    cancelar();
}

void frmDataGrid::cancelar()
{
    mostraCaixas(false);
    const bool registros = dados.RecordCount() > 0;
    PicADM(DGNew, 1);
    PicADM(DGDel, registros ? 1 : 3);
    PicADM(DGEdit, registros ? 1 : 3);
    PicADM(DGCancel, 3);
    PicADM(DGSave, 3);
    menus(true, registros, registros, false, false);
    for (QLabel* b : {DGNew, DGEdit, DGDel, DGSave, DGCancel})
        pressiona(b, false);
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    grdDataGrid->setEnabled(true);
}

void frmDataGrid::excluir()
{
    if (dados.RecordCount() == 0)
        return;
    pressiona(DGDel, false);
    if (const BancoCargas::Erro e = dados.Exclui(PosicaoGuardada); e.numero != 0) {
        Mensagens::Atual().Simples(QStringLiteral("Tessarindo"), textoDoErro(e));
        return;
    }
    // The record that took the deleted one's place is selected, never the first one again.
    preencheGrade(PosicaoGuardada);
    if (dados.RecordCount() > 0) {
        grdDataGrid->setFocus();
        return;
    }
    pressiona(DGDel, false);
    pressiona(DGEdit, false);
    // The state only: the pictures follow at the next repaint.
    DGDel->setProperty(Estado, 3);
    DGEdit->setProperty(Estado, 3);
    mDel->setEnabled(false);
    mEdit->setEnabled(false);
}

void frmDataGrid::confirmaExclusao()
{
    if (Mensagens::Atual().Pergunta(Mensagens::Icone::Pergunta, QStringLiteral("Tessarindo"),
            QStringLiteral("Cofirma exclusão ?"), Mensagens::Nao)
        != Mensagens::Sim)
        return;
    PosicaoGuardada = posicaoAtual();
    excluir();
}

void frmDataGrid::cliqueNaBarra(QLabel* pic)
{
    // The mouse is over the button it clicks: a button that is neither hidden nor disabled acts.
    const bool ativo = EstadoBotaoDG(pic) == 1 || EstadoBotaoDG(pic) == 2;
    if (pic == DGNew || pic == DGEdit) {
        if (EstadoBotaoDG(pic) != 3)
            pressiona(pic, true);
        if (ativo)
            pic == DGNew ? incluir() : alterar();
    } else if (ativo && pic == DGDel) {
        confirmaExclusao();
    } else if (ativo && pic == DGSave) {
        salvar();
        pressiona(DGSave, false);
    } else if (ativo && pic == DGCancel) {
        cancelar();
        pressiona(DGCancel, false);
    }
}

void frmDataGrid::selecionar()
{
    TS_OBJ::AssociaControlesDados(ModeloEscada.CodigoConcepcao);
    TS_OBJ::AssociaControlesResultado(ModeloEscada.CodigoConcepcao);
    if (dados.RecordCount() == 0)
        return (void)close();
    const int posicao = posicaoAtual();
    if (const BancoCargas::Erro e = dados.Requery(); e.numero != 0)
        Mensagens::Atual().Simples(QStringLiteral("Tessarindo"), textoDoErro(e));
    if (dados.RecordCount() == 0)
        return (void)close();
    preencheGrade(posicao);
    const BancoCargas::Registro r = dados.Item(posicaoAtual());
    // A description another program stored would reach the project, whose Save would then refuse it: the editor
    // stays open to mend it or choose another.
    if (TextoGuardado::ComControle(r.descricao))
        return Mensagens::Atual().Simples(QStringLiteral("Tessarindo"),
            QStringLiteral("A descrição \"%1\" contém caracteres de controle, que o projeto não aceita: corrija-a com "
                           "Editar ou escolha outra.")
                .arg(Trecho(r.descricao)));
    const TControlesDados& c = TS_OBJ::ControlesDados;
    const std::pair<const char*, QLineEdit*> destinos[]
        = {{"Revestimento", c.CGAJ}, {"Sobrecargas", c.CGAK}, {"Ações Variáveis", c.CGAL}};
    for (const auto& [tabela, caixa] : destinos)
        if (gsRecordSource == QString::fromUtf8(tabela) && caixa)
            Janela<ESTCARGAS>()->EscolheCarga(
                caixa, NumberBox::TextoDoNumero(NumberBox::ValorNumerico(float(r.valor), "0.00")), r.descricao);
    close();
}

bool frmDataGrid::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* pic = qobject_cast<QLabel*>(objeto);
    const bool botao = pic && pic->parentWidget() == DGBar;
    switch (evento->type()) {
    case QEvent::MouseMove:
        // Taken here: passed on to the bar, it would turn the button back to normal.
        if (botao) {
            PicADM(pic, 2);
            return true;
        }
        DGBarMouseMove();
        break;
    case QEvent::Resize:
        if (objeto == grdDataGrid->parentWidget()) {
            const int largura = grdDataGrid->parentWidget()->width();
            DGBar->resize(largura, DGBar->height());
            grdDataGrid->resize(largura - px(120) / 2, grdDataGrid->height());
            if (auto* linha = DGBar->parentWidget()->findChild<QFrame*>(QStringLiteral("Line1")))
                linha->resize(largura, linha->height());
        }
        break;
    case QEvent::MouseButtonPress:
        if (botao && (pic == DGDel || pic == DGSave || pic == DGCancel) && EstadoBotaoDG(pic) != 3
            && EstadoBotaoDG(pic) != 0)
            pressiona(pic, true);
        break;
    case QEvent::MouseButtonRelease:
        if (botao) {
            if ((pic == DGDel || pic == DGSave || pic == DGCancel) && EstadoBotaoDG(pic) != 3
                && EstadoBotaoDG(pic) != 0)
                pressiona(pic, false);
            cliqueNaBarra(pic);
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmDataGrid::closeEvent(QCloseEvent* evento)
{
    // Adding or editing with text typed: save or cancel first.
    if ((Pressionado(DGNew) || Pressionado(DGEdit)) && (!Text1->text().isEmpty() || !Text2->text().isEmpty())) {
        evento->ignore();
        return;
    }
    evento->accept();
    QDialog::closeEvent(evento);
    Janelas::Descarrega(this);
}

void frmDataGrid::reject()
{
    close();
}

void frmDataGrid::Form_Unload()
{
    dados.Fecha();
}
