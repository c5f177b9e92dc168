#include "settings/ui/CFG.h"

#include "arquivos/Trecho.h"
#include "controls/NumberBox.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/CorDoTexto.h"
#include "controls/ui/FiltroNumerico.h"
#include "controls/ui/JanelaPrincipal.h"
#include "controls/ui/NavegacaoBotoes.h"
#include "geometry/ui/ESTGEOMET.h"
#include "model/ModuleVAR.h"
#include "model/UltimoCalculo.h"
#include "model/ui/ResultadosDoCalculo.h"
#include "outputs/ui/TOOLBAR.h"
#include "platform/Mensagens.h"
#include "settings/ModuleCFGFile.h"
#include "settings/Module_FUNCOES.h"
#include "settings/ui/VerificaCfg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
QGridLayout* grade(QGroupBox* moldura)
{
    auto* g = new QGridLayout(moldura);
    g->setContentsMargins(4, 1, 4, 3);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(1);
    g->setColumnStretch(0, 1);
    return g;
}

// Where a value of the geometry came from, as a Confirm that replaces it says.
QString origem(ESTGEOMET::Origem o)
{
    switch (o) {
    case ESTGEOMET::Origem::Aberto:
        return QStringLiteral("lido do projeto aberto");
    case ESTGEOMET::Origem::Aceito:
        return QStringLiteral("aceito na pergunta da espessura do cálculo");
    case ESTGEOMET::Origem::Degraus:
        return QStringLiteral("dado pelos botões de número de degraus");
    case ESTGEOMET::Origem::Digitado:
    case ESTGEOMET::Origem::Configuracao:
        break;
    }
    return QStringLiteral("digitado");
}

// Confirm carries a setting it changed into its geometry box; a value of the engineer's it replaces is named.
void levaAGeometria(
    ESTGEOMET* geo, QLineEdit* caixa, double anterior, const char* chave, const char* nome, QStringList& substituidos)
{
    const double nova = TS_Cfg::Vigente(chave);
    if (nova == anterior)
        return;
    // What the settings gave takes the new setting without a word. The engineer's own value (typed, opened from a
    // file, accepted at the thickness question, stepped), whatever it reads, is the engineer's: it stays when it is
    // the new setting, else it is replaced and named with where it came from, unless its box is hidden.
    if (const ESTGEOMET::Origem o = geo->OrigemDe(caixa); o != ESTGEOMET::Origem::Configuracao) {
        if (NumberBox::ValorNumerico(caixa->text(), QStringLiteral("0.00")) == nova)
            return;
        if (!caixa->isHidden())
            substituidos << QStringLiteral("%1: era %2 cm (%3), passa a %4 cm (%5).")
                                .arg(QString::fromUtf8(nome), caixa->text(), origem(o), NumberBox::TextoDoNumero(nova),
                                    QString::fromUtf8(TS_Cfg::Procura(QString::fromLatin1(chave))->legenda));
    }
    geo->Escreve(caixa, NumberBox::TextoDoNumero(nova), ESTGEOMET::Origem::Configuracao);
}
} // namespace

CFG::CFG()
{
    setObjectName(QStringLiteral("CFG"));
    setWindowTitle(QStringLiteral("Tessarindo - Configurações de Cálculo"));
    setMouseTracking(true);
    QFont fonte = font();
    fonte.setPointSize(7);
    setFont(fonte);

    QGroupBox* Frame2 = moldura("Frame2", "Geometria e Propriedades de Cálculo ");
    QGroupBox* Frame7 = moldura("Frame7", " Geometria ");
    QGroupBox* Frame5 = moldura("Frame5", "Armaduras");
    QGroupBox* Frame6 = moldura("Frame6", "Cálculo ");
    QGroupBox* Frame1 = moldura("Frame1", "Propriedades Físicas dos Materiais");
    QGroupBox* Frame4 = moldura("Frame4", "Concreto");
    QGroupBox* Frame3 = moldura("Frame3", "Aço");
    QGroupBox* FrameCFG = moldura("FrameCFG", "Configuração Atual");
    QGroupBox* Frame9 = moldura("Frame9", "Atualizar ");
    QGroupBox* Frame8 = moldura("Frame8", "Arquivo");

    QGridLayout* g7 = grade(Frame7);
    tsCFGESPELFIN = caixa(g7, "tsCFGESPELFIN");
    tsCFGESPELINI = caixa(g7, "tsCFGESPELINI");
    tsCFGINCLMAX = caixa(g7, "tsCFGINCLMAX");
    tsCFGBASVIGDES = caixa(g7, "tsCFGBASVIGDES");
    QGridLayout* g5 = grade(Frame5);
    tsCFGESPMINAS = caixa(g5, "tsCFGESPMINAS");
    tsCFGESPMAXAS = caixa(g5, "tsCFGESPMAXAS");
    tsCFGESPMULT = caixa(g5, "tsCFGESPMULT");
    QGridLayout* g6 = grade(Frame6);
    tsCFGFATSECMIN = caixa(g6, "tsCFGFATSECMIN");
    tsCFGSECASMIN = caixa(g6, "tsCFGSECASMIN");
    tsCFGALTMIN = caixa(g6, "tsCFGALTMIN");
    tsCFGASMINHHM = lista(g6, "tsCFGASMINHHM");
    QGridLayout* g4 = grade(Frame4);
    tsCFGCOBMIN = caixa(g4, "tsCFGCOBMIN");
    tsCFGCONCMIN = caixa(g4, "tsCFGCONCMIN");
    tsCFGMAJCARGAS = caixa(g4, "tsCFGMAJCARGAS");
    tsCFGCONCPESESP = caixa(g4, "tsCFGCONCPESESP");
    tsCFGCONCFCK = caixa(g4, "tsCFGCONCFCK");
    QGridLayout* g3 = grade(Frame3);
    tsCFGACOMIN = caixa(g3, "tsCFGACOMIN");
    tsCFGTIPOACO = lista(g3, "tsCFGTIPOACO");
    tsCFGBITOUNID = lista(g3, "tsCFGBITOUNID");

    buttoncfgcancel = botao("buttoncfgcancel", "Cancela Alterações", false);
    buttoncfgset = botao("buttoncfgset", "Confirma Alterações", true);
    buttoncfgrecall = botao("buttoncfgrecall", "Restaurar Configuração Original", true);
    buttoncfgsave = botao("buttoncfgsave", "Salvar Configuração", true);
    connect(buttoncfgset, &BotaoImagem::Click, this, &CFG::ButtonCFGSet_Click);
    connect(buttoncfgrecall, &BotaoImagem::Click, this, &CFG::ButtonCFGRecall_Click);
    connect(buttoncfgsave, &BotaoImagem::Click, this, &CFG::ButtonCFGSave_Click);
    connect(buttoncfgcancel, &BotaoImagem::Click, this, &CFG::buttoncfgcancel_Click);
    auto* l9 = new QHBoxLayout(Frame9);
    l9->setContentsMargins(6, 2, 6, 4);
    l9->addWidget(buttoncfgcancel);
    l9->addWidget(buttoncfgset);
    auto* l8 = new QHBoxLayout(Frame8);
    l8->setContentsMargins(6, 2, 6, 4);
    l8->addWidget(buttoncfgrecall);
    l8->addWidget(buttoncfgsave);
    auto* lCfg = new QHBoxLayout(FrameCFG);
    lCfg->setContentsMargins(4, 1, 4, 3);
    lCfg->addWidget(Frame9);
    lCfg->addWidget(Frame8);

    auto* l2 = new QVBoxLayout(Frame2);
    l2->setContentsMargins(3, 1, 3, 3);
    l2->setSpacing(2);
    for (QGroupBox* f : {Frame7, Frame5, Frame6})
        l2->addWidget(f);
    auto* l1 = new QVBoxLayout(Frame1);
    l1->setContentsMargins(3, 1, 3, 3);
    l1->setSpacing(2);
    l1->addWidget(Frame4);
    l1->addWidget(Frame3);

    auto* direita = new QVBoxLayout;
    direita->addWidget(Frame1);
    direita->addWidget(FrameCFG);
    direita->addStretch();
    auto* colunas = new QHBoxLayout(this);
    colunas->setContentsMargins(3, 2, 3, 2);
    colunas->setSpacing(4);
    colunas->addWidget(Frame2, 1);
    colunas->addLayout(direita, 1);
}

QGroupBox* CFG::moldura(const char* nome, const char* legenda)
{
    auto* f = new QGroupBox(QString::fromUtf8(legenda));
    f->setObjectName(QString::fromLatin1(nome));
    f->setMouseTracking(true);
    f->installEventFilter(this);
    return f;
}

QLineEdit* CFG::caixa(QGridLayout* g, const char* chave)
{
    const TS_Cfg::Configuracao& c = *TS_Cfg::Procura(QString::fromLatin1(chave));
    const int linha = g->rowCount();
    auto* b = new QLineEdit;
    b->setObjectName(QString::fromLatin1(chave));
    b->setFixedSize(40, 19);
    b->setAlignment(Qt::AlignRight);
    FiltroNumerico::Instala(b, QString::fromLatin1(c.mascara), QString::fromLatin1(c.mascara));
    if (c.limites)
        connect(b, &QLineEdit::textChanged, this, [] { TS_Buttons::VerificaCfg(); });
    g->addWidget(new QLabel(QString::fromUtf8(c.legenda)), linha, 0);
    g->addWidget(b, linha, 1);
    g->addWidget(new QLabel(QString::fromUtf8(c.unidade)), linha, 2);
    return b;
}

QComboBox* CFG::lista(QGridLayout* g, const char* chave)
{
    const TS_Cfg::Configuracao& c = *TS_Cfg::Procura(QString::fromLatin1(chave));
    const int linha = g->rowCount();
    auto* l = new QComboBox;
    l->setObjectName(QString::fromLatin1(chave));
    l->addItems(c.itens);
    l->setFixedHeight(20);
    g->addWidget(new QLabel(QString::fromUtf8(c.legenda)), linha, 0);
    g->addWidget(l, linha, 1, 1, 2);
    return l;
}

BotaoImagem* CFG::botao(const char* nome, const char* dica, bool avante)
{
    auto* b = new BotaoImagem(QString::fromLatin1(nome));
    b->setToolTip(QString::fromUtf8(dica));
    connect(b, &BotaoImagem::MouseMove, this, [b, avante] { TS_Buttons::BotaoNavegacaoMouseMove(b, avante); });
    connect(b, &BotaoImagem::MouseDown, this, [b] { TS_Buttons::BotaoNavegacaoMouseDown(b); });
    connect(b, &BotaoImagem::MouseUp, this, [b] { TS_Buttons::BotaoNavegacaoMouseUp(b); });
    return b;
}

void CFG::Form_Load()
{
    // Filled before it joins the main window, whose start-up takes the settings in force from it.
    if (!TS_Cfg::ConfiguracaoVigente.isEmpty()) {
        TS_Cfg::MostraVigentes(*this);
    } else {
        const TS_Cfg::Carga c = TS_Cfg::LeCfgFormulario(*this);
        avisa(c.erro);
        if (!c.aviso.isEmpty())
            Mensagens::Atual().Mostra(Mensagens::Icone::Exclamacao, QStringLiteral("ATENÇÃO!"), c.aviso);
    }
    JanelaPrincipal::Atual().AdicionaFilha(this);
}

void CFG::Form_Deactivate()
{
    TS_Cfg::MostraVigentes(*this);
    DesmarcaAceitas();
    // Values in force pass every check.
    for (BotaoImagem* b : {buttoncfgsave, buttoncfgset})
        if (b->EstadoBotaoImagem.toUpper() == QLatin1String("STOP"))
            EstadoBotao(b, QStringLiteral("WAIT"));
}

void CFG::DesmarcaAceitas()
{
    for (QLineEdit* caixa : findChildren<QLineEdit*>())
        if (CaixaMarcada(caixa) && TS_Cfg::VerificaCaixa(*this, caixa->objectName()).codigo == 0)
            MarcaCaixa(caixa, false);
}

bool CFG::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseMove && qobject_cast<QGroupBox*>(objeto))
        TS_Buttons::EstadoBotoesCfg();
    return QWidget::eventFilter(objeto, evento);
}

void CFG::mouseMoveEvent(QMouseEvent*)
{
    TS_Buttons::EstadoBotoesCfg();
}

void CFG::showEvent(QShowEvent* evento)
{
    // A button whose word is still empty shows its idle picture; the word waits for the first hover reset.
    for (BotaoImagem* b : {buttoncfgcancel, buttoncfgset, buttoncfgrecall, buttoncfgsave})
        if (b->EstadoBotaoImagem.isEmpty()) {
            EstadoBotao(b, QStringLiteral("WAIT"));
            b->EstadoBotaoImagem.clear();
        }
    QWidget::showEvent(evento);
}

void CFG::ButtonCFGSet_Click()
{
    if (buttoncfgset->EstadoBotaoImagem.toUpper() != QLatin1String("NEXT"))
        return recusa();
    if (!confere())
        return;
    const double altura = TS_Cfg::Vigente("tsCFGALTMIN"), espelho = TS_Cfg::Vigente("tsCFGESPELINI");
    Module_FUNCOES::AplicaConfiguracao(*this);
    // A geometry not loaded takes the settings in force when it loads.
    QStringList substituidos;
    if (Carregada<ESTGEOMET>()) {
        ESTGEOMET* geo = Janela<ESTGEOMET>();
        levaAGeometria(geo, geo->tsGEOH, altura, "tsCFGALTMIN", "Espessura Inicial da Laje ( h )", substituidos);
        levaAGeometria(geo, geo->tsGEOEI, espelho, "tsCFGESPELINI", "Tamanho Inicial do Espelho (e)", substituidos);
    }
    // Results the settings in force no longer give go, as after a change of the geometry or the loads.
    if (!UltimoCalculo::Vale())
        ResultadosDoCalculo::Fecha();
    // The beams' width for drawing reaches the exchange file without touching the results.
    TOOLBAR::JulgaDesenhos();
    // Hidden last: the window that takes over (the loads window works out the self weight) sees the new thickness.
    JanelaPrincipal::Atual().OcultaFilha(this);
    if (!substituidos.isEmpty())
        Mensagens::Atual().Informacao(QStringLiteral("Tessarindo"),
            QStringLiteral("A configuração confirmada substituiu na geometria valores que não vinham da configuração:")
                + QChar(13) + substituidos.join(QChar(13)));
}

void CFG::ButtonCFGRecall_Click()
{
    if (buttoncfgrecall->EstadoBotaoImagem.toUpper() != QLatin1String("NEXT"))
        return recusa();
    if (Mensagens::Atual().Pergunta(Mensagens::Icone::Exclamacao, QStringLiteral("Restaurar Configuração Original"),
            QStringLiteral("Restaurar os valores de fábrica? As configurações salvas serão substituídas."),
            Mensagens::Nao)
        != Mensagens::Sim)
        return;
    const ResultadoArquivo r = TS_Cfg::GravaCfgPadrao(*this);
    // Every box now holds its factory value: none stays red from an earlier failure.
    DesmarcaAceitas();
    avisa(r);
}

void CFG::ButtonCFGSave_Click()
{
    if (buttoncfgsave->EstadoBotaoImagem.toUpper() == QLatin1String("NEXT") && confere())
        avisa(TS_Cfg::GravaCfgFormulario(*this));
}

void CFG::buttoncfgcancel_Click()
{
    if (buttoncfgcancel->EstadoBotaoImagem.toUpper() != QLatin1String("BACK"))
        return recusa();
    Janelas::Descarrega(this);
}

void CFG::recusa()
{
    Mensagens::Atual().Beep();
    const ResultadoValidacao r = TS_Buttons::VerificaCfg();
    if (r.Codigo == 0)
        return;
    Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"), r.Mensagem);
    if (r.Controle)
        r.Controle->setFocus();
}

bool CFG::confere()
{
    const TS_Cfg::Falha f = TS_Cfg::VerificaFormulario(*this);
    if (f.codigo == 0)
        return true;
    // As if the engineer had just typed the failing box.
    QLineEdit* caixa = findChild<QLineEdit*>(f.chave);
    if (caixa)
        MarcaCaixa(caixa, true);
    EstadoBotao(buttoncfgsave, QStringLiteral("STOP"));
    EstadoBotao(buttoncfgset, QStringLiteral("STOP"));
    Mensagens::Atual().Beep();
    Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"), f.mensagem);
    if (caixa)
        caixa->setFocus();
    return false;
}

void CFG::avisa(const ResultadoArquivo& r)
{
    if (r.Numero != 0)
        Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"),
            QStringLiteral("Não foi possível gravar o arquivo de configuração ") + TrechoDoCaminho(r.Arquivo)
                + QStringLiteral(".") + QChar(13) + r.Descricao);
}

QString CFG::Texto(const QString& chave) const
{
    auto* b = findChild<QLineEdit*>(chave);
    return b ? b->text() : QString();
}

void CFG::DefineTexto(const QString& chave, const QString& texto)
{
    if (auto* b = findChild<QLineEdit*>(chave))
        b->setText(texto);
}

int CFG::Indice(const QString& chave) const
{
    auto* l = findChild<QComboBox*>(chave);
    return l ? l->currentIndex() : -1;
}

void CFG::DefineIndice(const QString& chave, int indice)
{
    if (auto* l = findChild<QComboBox*>(chave))
        l->setCurrentIndex(indice);
}

namespace Module_FUNCOES {
void AplicaConfiguracao()
{
    AplicaConfiguracao(*Janela<CFG>());
}
} // namespace Module_FUNCOES
