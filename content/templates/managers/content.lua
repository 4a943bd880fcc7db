return node "BundlesManager" {
  BundlesManager { dontDestroyOnLoad = true, bundlesData = "catalogues/bundles" },
}
