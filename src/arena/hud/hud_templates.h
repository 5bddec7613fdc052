#pragma once

#include "engine/scene/object.h"

Template GamePanelTemplate();
Template GameLeaderBoardTemplate();
/// The marker at the screen's edge for a bot that is out of sight.
Template BotIndicatorTemplate();
