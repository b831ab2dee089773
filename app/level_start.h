// Starting a location: the level start and the step that ends a story scene.
#pragma once

// Frame step 4, while levelStartPending: resets the previous level and loads the map.
void runLevelStart();
// The end of a story scene (and --location): enter level play.
void startLocationFromScene();
// After the menu screen: a story scene that ended in it enters its location.
void startLocationIfSceneEnded();
