#pragma once

class Object;

/// The schools and whatever else swims under water.
void AddReefbiteFish(Object& parent);
/// The gulls, the divers and the bathers.
void AddReefbiteFolk(Object& parent);
