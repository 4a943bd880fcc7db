-- Every change of place passes through here. The loading screen covers it.
return node "LoadingScene" {
  node "LoadingManager" { LoadingManager {} },
}
