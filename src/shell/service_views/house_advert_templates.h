#pragma once

/// Makes the AdLoader with its catalogue, its full-screen view and the start screen's tile, unless it exists.
void AddHouseAdverts();
