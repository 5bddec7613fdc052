/*
 * Offers the match HUD and the ranking as templates.
 */
#pragma once

#include "engine/scene/object.h"

Template GamePanelTemplate();
Template GameLeaderBoardTemplate();
