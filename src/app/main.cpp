#include "controls/ui/FigurasBotao.h"
#include "arquivos/CamadaArquivos.h"
#include "platform/ui/AreaDeTrabalhoX11.h"
#include "platform/ui/DialogoArquivoQt.h"
#include "platform/ui/Aparencia.h"
#include "platform/ui/MensagensQt.h"
#include "platform/ui/PlataformaCADX11.h"
#include "platform/ui/SistemaQt.h"
#include "platform/ui/Traducoes.h"
#include "shell/ui/Ligacoes.h"
#include "shell/ui/StartUP.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    // Before any connection: the engine reaches every file through the program's own layer.
    CamadaArquivos::Instala();
    QApplication app(argc, argv);
    // The program ends when the main window is closed, whatever else is loaded.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(QIcon(FigurasBotao::Figura(QStringLiteral("imgconceptnext"))));
    // Qt's own texts (file and print dialogs, Yes/No) in Portuguese, whatever the desktop's language.
    Traducoes::Instala();
    Aparencia::Instala();
    Mensagens::Instala(std::make_unique<MensagensQt>());
    Sistema::Instala(std::make_unique<SistemaQt>());
    AreaDeTrabalho::Instala(std::make_unique<AreaDeTrabalhoX11>());
    PlataformaCAD::Instala(std::make_unique<PlataformaCADX11>());
    DialogoArquivo::Instala(std::make_unique<DialogoArquivoQt>());
    Ligacoes::Instala();
    StartUP::SubMain();
    return app.exec();
}
