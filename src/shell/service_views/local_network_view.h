#pragma once

/// With the advert network "local": makes its full-screen view and its banner, which outlive the level, unless they
/// exist.
void AddLocalNetworkViews();
