return node "MetricaManager" { MetricaManager { dontDestroyOnLoad = true }, AnalyticsSetting {} }
