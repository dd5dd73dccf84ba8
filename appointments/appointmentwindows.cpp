#include "appointments/appointmentwindows.h"
