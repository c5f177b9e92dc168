#include "model/ModuleVAR.h"

TModeloEscada ModeloEscada;
TParametrosCalculo ParametrosCalculo;
